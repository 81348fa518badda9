// Window work, offscreen: the main window maximised with its chart zoomed to fit, one repaint of
// the chart in its category colours beside one after a change of the View menu's mode, field,
// temperature or year, the properties window's reload in place (Next), the
// slideshow's pace at a 1 ms interval, a full graph (FindMaxY, 118 shapes and the vertical scale,
// one paint with the scales' text), the layout of the scale under the x axis, one pointer
// readout, and a change of language in Help > Language. Each figure stands beside a floor
// measured in the same run: the reads the work must make, or the same window without the zoom.
#include "chartmodes.h"
#include "elementchart.h"
#include "elements.h"
#include "frmgraph.h"
#include "frmmain.h"
#include "frmprop.h"
#include "inputbox.h"
#include "intervaltimer.h"
#include "messages.h"
#include "programfolder.h"
#include "scrambled.h"
#include "statecolouring.h"
#include "workingcopies.h"
#include "yearcolouring.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>

using namespace velmora;

namespace {

struct Program {
    QTemporaryDir dir;
    frmmain *main = nullptr;
    Program()
    {
        for (const char *name : {"zarthen.per", "propen.per"})
            QFile::copy(QStringLiteral(VELMORA_BENCH_PROGRAM_DIR "/") + QLatin1StringView(name),
                        dir.filePath(QLatin1StringView(name)));
        // Each language's folder as the build makes it: its element data and its catalogue.
        for (language::Language language : language::All) {
            const QString code = language::code(language);
            const QDir built(QStringLiteral(VELMORA_BENCH_PROGRAM_DIR "/") + code);
            if (language == language::Language::English || !built.exists())
                continue;
            QDir(dir.path()).mkdir(code);
            for (const QString &name : built.entryList(QDir::Files))
                QFile::copy(built.filePath(name), dir.filePath(code + QLatin1Char('/') + name));
        }
        ProgramFolder::setPath(dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        main = new frmmain;
        if (!main->Form_Load())
            std::abort();
    }
};

Program &program()
{
    static Program p;
    return p;
}

// The main window maximised on a 1280 x 1024 screen from its design size and painted once. With
// the chart zoomed to fit (163%), the first time also loads the fonts at their new sizes.
void maximise(benchmark::State &state, std::optional<int> zoom)
{
    frmmain &w = *program().main;
    w.chart()->chooseZoom(zoom);
    w.resize(592, 434);
    w.show();
    QCoreApplication::processEvents();
    QPixmap target(1280, 1024);
    int maximised = 0;
    for (auto _ : state) {
        w.resize(1280, 1024);
        QCoreApplication::processEvents();
        w.render(&target);
        state.PauseTiming();
        maximised = w.chart()->zoom();
        w.resize(592, 434);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["zoom_percent"] = maximised;
    w.hide();
}

void FirstMaximiseToFit(benchmark::State &state) { maximise(state, std::nullopt); }
BENCHMARK(FirstMaximiseToFit)->Unit(benchmark::kMicrosecond)->Iterations(1);

void MaximiseToFit(benchmark::State &state) { maximise(state, std::nullopt); }
BENCHMARK(MaximiseToFit)->Unit(benchmark::kMicrosecond);

// The floor: the same with the chart kept at 100%, as it was drawn before it zoomed. The first
// maximise of a process is cold either way: run it alone (--benchmark_filter) for each of the two.
void FirstMaximiseAt100(benchmark::State &state) { maximise(state, 100); }
BENCHMARK(FirstMaximiseAt100)->Unit(benchmark::kMicrosecond)->Iterations(1);

void MaximiseAt100(benchmark::State &state) { maximise(state, 100); }
BENCHMARK(MaximiseAt100)->Unit(benchmark::kMicrosecond);

// One repaint of the chart in its category colours, as the colour editor's OK asks for it: the
// stored colours read and given to every control, then the window drawn once, maximised on
// 1280 x 1024 with the chart fitted. Another colouring's repaint stands beside this figure.
void CategoryRepaint(benchmark::State &state)
{
    frmmain &w = *program().main;
    w.chart()->chooseZoom(std::nullopt);
    w.resize(1280, 1024);
    w.show();
    QCoreApplication::processEvents();
    QPixmap target(w.size());
    for (auto _ : state) {
        w.SetColors();
        w.render(&target);
    }
    w.hide();
}
BENCHMARK(CategoryRepaint)->Unit(benchmark::kMicrosecond);

// A change the View menu or a legend's slider makes, then the window drawn once as above: every
// button asked for its look anew, the legend placed for what it now holds. `change(i)` makes the
// i-th change of a run; the chart starts in `mode`.
void trendRepaint(benchmark::State &state, prefs::Colouring mode, const std::function<void(ChartModes &, int)> &change)
{
    frmmain &w = *program().main;
    w.chart()->chooseZoom(std::nullopt);
    w.modes()->choose(mode, elements::Density);
    w.resize(1280, 1024);
    w.show();
    QCoreApplication::processEvents();
    QPixmap target(w.size());
    int i = 0;
    for (auto _ : state) {
        change(*w.modes(), i++);
        w.render(&target);
    }
    w.modes()->choose(prefs::Colouring::Category);
    w.hide();
}

template <typename T> T &shown() { return *qobject_cast<T *>(&program().main->chart()->colouring()); }

// Round the four modes: each change makes the new colouring and its legend.
void ModeChangeRepaint(benchmark::State &state)
{
    constexpr std::array<prefs::Colouring, 4> modes = {prefs::Colouring::Property, prefs::Colouring::State,
                                                       prefs::Colouring::Year, prefs::Colouring::Category};
    trendRepaint(state, prefs::Colouring::Category,
                 [&](ChartModes &m, int i) { m.choose(modes[size_t(i) % modes.size()], elements::Density); });
}
BENCHMARK(ModeChangeRepaint)->Unit(benchmark::kMicrosecond);

// Density (logarithmic) and electronegativity (linear) by turns.
void FieldChangeRepaint(benchmark::State &state)
{
    trendRepaint(state, prefs::Colouring::Property, [](ChartModes &m, int i) {
        m.choose(prefs::Colouring::Property, i % 2 ? elements::Electronegativity : elements::Density);
    });
}
BENCHMARK(FieldChangeRepaint)->Unit(benchmark::kMicrosecond);

// 300 K and 305 K by turns: gallium and caesium melt and freeze.
void TemperatureChangeRepaint(benchmark::State &state)
{
    trendRepaint(state, prefs::Colouring::State,
                 [](ChartModes &, int i) { shown<StateColouring>().setKelvin(i % 2 ? 305 : 300); });
}
BENCHMARK(TemperatureChangeRepaint)->Unit(benchmark::kMicrosecond);

// 1774 and 1817 by turns.
void YearChangeRepaint(benchmark::State &state)
{
    trendRepaint(state, prefs::Colouring::Year,
                 [](ChartModes &, int i) { shown<YearColouring>().setYear(i % 2 ? 1817 : 1774); });
}
BENCHMARK(YearChangeRepaint)->Unit(benchmark::kMicrosecond);

frmprop *openProperties(int element)
{
    program().main->showElement(element);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<frmprop *>(w); p && p->isVisible())
            return p;
    }
    std::abort();
}

// Next from element 1 to the last and back with Previous: each step one reload in place.
void PropertiesReload(benchmark::State &state)
{
    frmprop *w = openProperties(1);
    bool forward = true;
    for (auto _ : state) {
        const int shown = w->lprop[0]->text().toInt();
        if (shown == elements::Count)
            forward = false;
        else if (shown == 1)
            forward = true;
        (forward ? w->mnext : w->mprevious)->trigger();
    }
}
BENCHMARK(PropertiesReload)->Unit(benchmark::kMicrosecond);

// The reads a reload makes: thirteen values and the note.
void PropertiesReloadReads(benchmark::State &state)
{
    program();
    const QString notes = ProgramFolder::file(ProgramFolder::File::Notes);
    for (auto _ : state) {
        for (int k = 1; k <= 13; ++k)
            benchmark::DoNotOptimize(elements::read(60, k, QStringLiteral("-------"), 100));
    }
}
BENCHMARK(PropertiesReloadReads)->Unit(benchmark::kMicrosecond);

// Elements shown per second by a slideshow at 1 ms, from element 1 to the last.
void SlideshowPace(benchmark::State &state)
{
    frmprop *w = openProperties(1);
    setInputBoxHandler([](QWidget *, const QString &, const QString &) { return std::optional<QString>(QStringLiteral("1")); });
    double perSecond = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w = openProperties(1);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        w->mnuSlide_Click();
        while (w->lprop[0]->text() != QString::number(elements::Count))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        perSecond = (elements::Count - 1) * 1e9 / double(clock.nsecsElapsed());
    }
    setInputBoxHandler({});
    state.counters["elements_per_second"] = perSecond;
}
BENCHMARK(SlideshowPace)->Unit(benchmark::kMillisecond)->Iterations(5);

frmgraph &graphWindow()
{
    static frmgraph *g = [] {
        auto *window = new frmgraph(program().main);
        window->resize(1280, 800);
        window->show();
        window->cmby->setCurrentIndex(window->cmby->findText(QStringLiteral("Density")));
        return window;
    }();
    return *g;
}

// FindMaxY, a bar graph of 118 shapes with its vertical scale, and one paint of the window with
// the scales' labels and symbols.
void GraphDraw(benchmark::State &state)
{
    frmgraph &g = graphWindow();
    QPixmap target(g.size());
    for (auto _ : state) {
        g.BarGraph();
        g.render(&target);
    }
    state.counters["width_px"] = g.width();
    state.counters["value_ticks"] = double(g.plot().valueTicks().size());
}
BENCHMARK(GraphDraw)->Unit(benchmark::kMicrosecond);

// What the graph's picture commands make, beside GraphDraw in the same run: the picture at the
// pixel ratio of a file (2 here), and the bytes of a PNG file and of an SVG drawing of it.
void GraphPicture(benchmark::State &state)
{
    frmgraph &g = graphWindow();
    g.BarGraph();
    const picture::Picture shot = g.picture();
    const int kind = int(state.range(0));
    state.SetLabel(kind == 0 ? "image" : kind == 1 ? "PNG" : "SVG");
    qsizetype bytes = 0;
    for (auto _ : state) {
        if (kind == 0) {
            const QImage image = picture::toImage(shot, 2);
            bytes = image.sizeInBytes();
        } else {
            bytes = picture::encode(shot, kind == 1 ? picture::Format::Png : picture::Format::Svg, 2).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(GraphPicture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What a resize adds for the scales: the atomic numbers and the symbols that fit under the x axis,
// measured in the window's font, laid out on a copy of the window's plot.
void GraphAxesScale(benchmark::State &state)
{
    frmgraph &g = graphWindow();
    graph::GraphPlot plot = g.plot();
    const int width = plot.width();
    const int height = plot.height();
    for (auto _ : state) {
        plot.placeAxes(width, height, width, height);
        benchmark::DoNotOptimize(plot.symbols().data());
    }
    state.counters["symbols"] = double(plot.symbols().size());
}
BENCHMARK(GraphAxesScale)->Unit(benchmark::kMicrosecond);

// The reads a drawing makes: up to ten display names and two values of every element.
void GraphDrawReads(benchmark::State &state)
{
    program();
    for (auto _ : state) {
        for (int k = 1; k <= 10; ++k)
            benchmark::DoNotOptimize(elements::read(QStringLiteral("Info"), k, QString(), 255));
        for (int n = 1; n <= 2 * elements::Count; ++n)
            benchmark::DoNotOptimize(elements::read((n - 1) % elements::Count + 1, 10, QStringLiteral("0"), 255));
    }
}
BENCHMARK(GraphDrawReads)->Unit(benchmark::kMicrosecond);

// One pointer move over the plot: the readout in the caption.
void PointerReadout(benchmark::State &state)
{
    frmgraph &g = graphWindow();
    g.BarGraph();
    int x = g.width() / 2;
    for (auto _ : state) {
        x = x == g.width() / 2 ? x + 7 : g.width() / 2;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, g.height() / 3), QPointF(x, g.height() / 3),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g.view(), &move);
    }
    if (!g.windowTitle().startsWith(QStringLiteral("Atomic Number : ")))
        state.SkipWithError("the move read nothing out");
}
BENCHMARK(PointerReadout)->Unit(benchmark::kMicrosecond);

void OneRead(benchmark::State &state)
{
    program();
    for (auto _ : state)
        benchmark::DoNotOptimize(elements::read(56, 10, QStringLiteral("0"), 255));
}
BENCHMARK(OneRead)->Unit(benchmark::kMicrosecond);

// A choice in Help > Language as the user makes it, from the click to the main window's menus
// read anew and the chart's 118 names and tooltips reloaded: the preference kept, the language's
// element data decoded, its catalogues (ours and Qt's) installed. The message that then says so
// goes to a stand-in, as the real box would wait for the user. The argument is the menu's entry
// chosen (1 English, 2 Spanish, 3 Portuguese); each change starts from English, English's from
// Spanish.
void LanguageChange(benchmark::State &state)
{
    frmmain &w = *program().main;
    setMessageHandler([](QWidget *, MessageIcon, const QString &) {});
    const QList<QAction *> choices = w.mnuLanguage->actions();
    QAction *to = choices.at(int(state.range(0)));
    QAction *from = choices.at(state.range(0) == 1 ? 2 : 1);
    w.chart()->chooseZoom(std::nullopt);
    w.resize(1280, 1024);
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        from->trigger();
        state.ResumeTiming();
        to->trigger();
    }
    // A change that failed (its element data missing) would be quick and say nothing here.
    if (language::current() != language::All[size_t(state.range(0) - 1)])
        std::abort();
    choices.at(1)->trigger();
    setMessageHandler({});
    w.hide();
}
BENCHMARK(LanguageChange)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The floor: the Spanish element data decoded into its working copies, which every change to
// Spanish must do.
void LanguageDataDecode(benchmark::State &state)
{
    program();
    const std::vector<workingcopies::Copy> copies = workingcopies::of(language::Language::Spanish);
    for (auto _ : state) {
        if (!workingcopies::decode(copies).ok)
            std::abort();
    }
}
BENCHMARK(LanguageDataDecode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
