// Memory soak: the windows opened and closed as a long classroom session does, the resident
// memory read from /proc/self/status after a warm-up and again at the end. Each growth is printed
// beside its warm-up figure and its target; the heap's bytes in use are printed beside it, so that
// memory still held by the program can be told from memory freed but kept by the allocator.
//
//   velmora_soak properties|graph|calculator|slideshow [--openings N] [--warmup N] [--seconds S]
//
// The windows are driven through the main window's menu actions and buttons and the windows' own
// controls, on the running event loop, so that deferred deletions and modal loops happen as they
// do for a user. Offscreen unless QT_QPA_PLATFORM names another platform (bench/soak.sh runs it
// under Xvfb with the accessibility bridge as well).
#include "colourbutton.h"
#include "elementchart.h"
#include "elements.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmain.h"
#include "frmmolwt.h"
#include "frmprop.h"
#include "inputbox.h"
#include "intervaltimer.h"
#include "messages.h"
#include "programfolder.h"
#include "programstyle.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <deque>
#include <functional>

using namespace velmora;

namespace {

struct Options {
    QString soak;
    int warmup = 50;
    int openings = 1000;
    double seconds = 600;
};

qint64 rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// What malloc has handed out and not had back (chunks in its per-thread caches count as handed
// out), and what it holds free without having given it back to the system.
struct Heap {
    qint64 inUse = 0;
    qint64 free = 0;
    static Heap now()
    {
        const struct mallinfo2 m = mallinfo2();
        return {qint64(m.uordblks + m.hblkhd) / 1024, qint64(m.fordblks) / 1024};
    }
};

// CPU time of the whole process, every thread: what a step costs whatever else the machine runs.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Qt's messages, each text once: the offscreen platform says at every opening that it cannot
// raise a window.
void onceEach(QtMsgType, const QMessageLogContext &, const QString &text)
{
    static QSet<QString> seen;
    if (seen.contains(text))
        return;
    seen.insert(text);
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

struct Sample {
    qint64 rss = 0;
    qint64 heap = 0;
    qint64 heapFree = 0;
    static Sample now()
    {
        const Heap h = Heap::now();
        return {rssKiB(), h.inUse, h.free};
    }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "velmora_soak: %s\n", what);
    std::fflush(stderr);
    std::_Exit(2);
}

frmprop *shownProperties()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<frmprop *>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

// Steps run one at a time from the event loop, each `after` milliseconds after the one before.
// The next step is scheduled before the current one runs, so that a step that opens a modal
// window hands the following steps to the modal loop. When the line is empty, `refill` adds the
// next opening's steps: a soak's steps are not all made at the start, where the memory of those
// run would be free again for the windows to take without the resident size showing it.
class Driver final : public QObject
{
public:
    explicit Driver(frmmain &main)
        : m_main(main)
    {
    }

    void add(std::function<void()> step, int after = 0) { m_steps.push_back({std::move(step), after}); }
    // Lets the event loop paint and carry out deferred deletions before the next step.
    void settle()
    {
        add([] {});
        add([] {});
    }
    void setRefill(std::function<void()> refill) { m_refill = std::move(refill); }
    void start() { schedule(); }

    frmmain &main() { return m_main; }

private:
    struct Step {
        std::function<void()> run;
        int after;
    };

    void schedule()
    {
        if (m_steps.empty() && m_refill)
            m_refill();
        if (m_steps.empty()) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        QTimer::singleShot(m_steps.front().after, this, [this] { next(); });
    }

    void next()
    {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        schedule();
        step.run();
    }

    frmmain &m_main;
    std::deque<Step> m_steps;
    std::function<void()> m_refill;
};

void report(const char *soak, const char *counted, int warmup, int total, Sample atWarmup, Sample atEnd,
            qint64 targetKiB, double seconds)
{
    const qint64 growth = atEnd.rss - atWarmup.rss;
    std::printf("%-11s %s %d to %d: resident %lld KiB after warm-up, %lld KiB at the end, growth %+lld KiB "
                "(target below %lld KiB: %s); heap in use %lld KiB, %+lld KiB; free in the heap %+lld KiB; %.1f s\n",
                soak, counted, warmup, total, static_cast<long long>(atWarmup.rss),
                static_cast<long long>(atEnd.rss), static_cast<long long>(growth),
                static_cast<long long>(targetKiB), growth < targetKiB ? "met" : "missed",
                static_cast<long long>(atWarmup.heap), static_cast<long long>(atEnd.heap - atWarmup.heap),
                static_cast<long long>(atEnd.heapFree - atWarmup.heapFree), seconds);
    std::fflush(stdout);
}

// Runs `perOpening(driver, i)` for every opening and samples after the warm-up and at the end.
void soakOpenings(Driver &driver, const char *name, const Options &o,
                  const std::function<void(Driver &, int)> &perOpening)
{
    struct State {
        int next = 0;
        Sample atWarmup;
        QElapsedTimer clock;
    };
    auto s = std::make_shared<State>();
    driver.add([s] { s->clock.start(); });
    driver.setRefill([&driver, name, o, perOpening, s] {
        if (s->next == o.openings) {
            driver.add([name, o, s] {
                report(name, "openings", o.warmup, o.openings, s->atWarmup, Sample::now(), 200,
                       double(s->clock.elapsed()) / 1000);
            });
            driver.setRefill({});
            return;
        }
        perOpening(driver, s->next);
        driver.settle();
        if (++s->next == o.warmup)
            driver.add([s] { s->atWarmup = Sample::now(); });
        // A line at every tenth of the openings after the warm-up shows whether growth levels off.
        const int every = qMax(1, (o.openings - o.warmup) / 10);
        if (s->next > o.warmup && s->next < o.openings && (s->next - o.warmup) % every == 0) {
            driver.add([name, s, at = s->next] {
                const Sample now = Sample::now();
                std::printf("%-11s %6d: resident %lld KiB, heap in use %lld KiB, free in the heap %lld KiB\n", name,
                            at, static_cast<long long>(now.rss), static_cast<long long>(now.heap),
                            static_cast<long long>(now.heapFree));
                std::fflush(stdout);
            });
        }
    });
}

// One opening of the properties window, by an element button, a search (by name, by number or by
// symbol) or the main menu's slideshow with its prompt answered 1 ms, then Next and Previous, then
// closed by its Close button or by the next opening.
void propertiesOpening(Driver &d, int i)
{
    const int element = 1 + (i * 37) % elements::Count;
    const int route = i % 5;
    if (route == 0) {
        d.add([&d, element] { d.main().chart()->el[size_t(element - 1)]->click(); });
    } else if (route < 4) {
        d.add([&d] { d.main().find->trigger(); });
        d.add([element, field = route - 1] {
            auto *dialog = qobject_cast<frmfind *>(QApplication::activeModalWidget());
            if (!dialog)
                fail("the search dialog did not open");
            dialog->cbseacrh->setCurrentIndex(field);
            dialog->tsearch->setText(field == 1 ? QString::number(element)
                                                : elements::read(element, field == 0 ? elements::Name : elements::Symbol,
                                                                 QString(), 255));
            dialog->cmdsearch->click();
        });
    } else {
        d.add([&d] { d.main().mnuSlide->trigger(); });
        d.add([] {
            auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!prompt)
                fail("the slideshow prompt did not open");
            prompt->setTextValue(QStringLiteral("1"));
            prompt->accept();
        });
    }
    d.add([&d, element, route] {
        frmprop *w = shownProperties();
        const bool shown = w && w->lprop[0]->text() == QString::number(d.main().elclick);
        if (!shown || (route < 4 ? d.main().elclick != element : !w->Timer1->isTicking()))
            fail("the properties window did not open on the element asked for");
    });
    for (int step = 0; step < 4; ++step) {
        d.add([step] {
            if (frmprop *w = shownProperties())
                (step < 2 ? w->mnext : w->mprevious)->trigger();
        });
    }
    if (i % 2 == 0) {
        d.add([] {
            if (frmprop *w = shownProperties())
                w->Command1->click();
        });
    }
}

// One opening of the graph window: a field chosen and drawn (every third time as a line graph),
// the pointer read out, the window closed with its close box.
void graphOpening(Driver &d, int i)
{
    d.add([&d] { d.main().mnugraph->trigger(); });
    d.add([i] {
        auto *g = qobject_cast<frmgraph *>(QApplication::activeModalWidget());
        if (!g)
            fail("the graph window did not open");
        const int field = i % g->cmby->count();
        g->cmby->setCurrentIndex(field);
        emit g->cmby->activated(field);
        // The graph type chosen from the pop-up draws the field again.
        if (i % 3 == 0)
            (i % 2 == 0 ? g->mnuLineGraph : g->mnuBarGraph)->trigger();
        if (!g->plot().graphDrawn())
            fail("the graph window drew nothing");
    });
    d.add([] {
        auto *g = qobject_cast<frmgraph *>(QApplication::activeModalWidget());
        const QPointF at(g->width() / 2.0, g->height() / 3.0);
        QMouseEvent move(QEvent::MouseMove, at, g->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g, &move);
        g->close();
    });
}

frmmolwt *openCalculator(frmmain &main)
{
    for (frmmolwt *w : main.findChildren<frmmolwt *>()) {
        if (w->IsMolWtOpen)
            return w;
    }
    return nullptr;
}

// One opening of the calculator: a formula typed, or clicked together on the chart, weighed,
// and the window closed with its Close button.
void calculatorOpening(Driver &d, int i)
{
    d.add([&d] { d.main().mnumolwt->trigger(); });
    d.add([&d, i] {
        frmmolwt *w = openCalculator(d.main());
        if (!w)
            fail("the calculator did not open");
        if (i % 2 == 0) {
            w->Text1->setText(QStringLiteral("Cu S O4"));
        } else {
            for (int n : {29, 16, 8})
                d.main().chart()->el[size_t(n - 1)]->click();
            w->Text1->setText(w->Text1->text().trimmed() + QStringLiteral("4"));
        }
        w->cmdcalculate->click();
        if (w->lblDisplay->text() == QStringLiteral("0"))
            fail("the calculator weighed nothing");
    });
    d.add([&d] { openCalculator(d.main())->cmdclose->click(); });
}

// The slideshow from the main menu at 1 ms, kept moving: Previous each time it parks at the last
// element, so that it runs 117, 118, 117, ... Prints a line a minute (a tenth of a short run) with the resident
// memory and the pace over that stretch: elements shown a second, of which half are the
// slideshow's own steps and half the Previous that keeps it moving, and the CPU time each element
// shown costs, which the machine's other work does not change. The warm-up is the first 30
// seconds (a tenth of a short run).
void soakSlideshow(Driver &d, const Options &o)
{
    setInputBoxHandler([](QWidget *, const QString &, const QString &) { return std::optional<QString>(QStringLiteral("1")); });
    const int total = int(o.seconds * 1000);
    const int warmup = qMin(30000, total / 10);
    const int every = qMax(1, qMin(60000, total / 10));

    struct Count {
        qint64 shown = 0;
        qint64 steps = 0;
        qint64 ms = 0;
        double cpu = 0;
    };
    struct State {
        QElapsedTimer clock;
        Count now;
        Count atMark;
        double slowest = 1e9;
        Sample atWarmup;
    };
    auto s = std::make_shared<State>();
    const auto mark = [s](bool warmingUp, bool last) {
        s->now.ms = s->clock.elapsed();
        s->now.cpu = cpuSeconds();
        const qint64 shown = s->now.shown - s->atMark.shown;
        const double seconds = double(qMax<qint64>(1, s->now.ms - s->atMark.ms)) / 1000;
        const double pace = double(shown) / seconds;
        if (!warmingUp)
            s->slowest = qMin(s->slowest, pace);
        const Sample sample = Sample::now();
        std::printf("slideshow   %6.1f s: resident %lld KiB, heap in use %lld KiB, free in the heap %lld KiB, "
                    "%.0f elements shown a second (%.0f steps), %.2f ms of CPU time each%s\n",
                    double(s->now.ms) / 1000, static_cast<long long>(sample.rss), static_cast<long long>(sample.heap),
                    static_cast<long long>(sample.heapFree), pace, double(s->now.steps - s->atMark.steps) / seconds,
                    (s->now.cpu - s->atMark.cpu) * 1000 / double(qMax<qint64>(1, shown)),
                    warmingUp ? " (warm-up)" : last ? " (last stretch)" : "");
        std::fflush(stdout);
        s->atMark = s->now;
        return sample;
    };

    d.add([&d, s] {
        d.main().mnuSlide->trigger();
        frmprop *w = shownProperties();
        if (!w)
            fail("the slideshow did not open the properties window");
        // The window title changes with every element shown; a step forward is the slideshow's.
        QObject::connect(w, &QWidget::windowTitleChanged, w, [&d, s, w, last = 1]() mutable {
            const int shown = d.main().elclick;
            ++s->now.shown;
            if (shown > last)
                ++s->now.steps;
            last = shown;
            if (shown == elements::Count)
                QTimer::singleShot(0, w, [w] { w->mprevious->trigger(); });
        });
        s->clock.start();
        s->atMark.cpu = cpuSeconds();
    });
    d.add([s, mark] { s->atWarmup = mark(true, false); }, warmup);
    int at = warmup;
    for (; at + every < total; at += every)
        d.add([mark] { mark(false, false); }, every);
    d.add([=] {
        const Sample end = mark(false, true);
        frmprop *w = shownProperties();
        if (!w)
            fail("the properties window went away during the slideshow");
        w->Command1->click();
        report("slideshow", "seconds", warmup / 1000, total / 1000, s->atWarmup, end, 1024,
               double(s->clock.elapsed()) / 1000);
        std::printf("slideshow   pace after the warm-up: slowest stretch %.0f elements shown a second (target at "
                    "least 300: %s); %lld shown, %lld of them steps\n",
                    s->slowest, s->slowest >= 300 ? "met" : "missed", static_cast<long long>(s->now.shown),
                    static_cast<long long>(s->now.steps));
        std::fflush(stdout);
    }, total - at);
}

// Stands in for a screen reader under a desktop session: asks the accessibility registry for the
// events a screen reader listens to, so that Qt's bridge sends them, as it does for a real one.
// False when there is no accessibility bus.
bool listenLikeAScreenReader()
{
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid())
        return false;
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("soak-listener"));
    QDBusInterface registry(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                            QStringLiteral("org.a11y.atspi.Registry"), bus);
    bool registered = bus.isConnected();
    for (const char *event : {"object:", "window:", "focus:"})
        registered = registry.call(QStringLiteral("RegisterEvent"), QString::fromLatin1(event)).type()
                         == QDBusMessage::ReplyMessage
                     && registered;
    return registered;
}

// Qt's bridge comes up once the accessibility bus has answered.
void waitForAccessibility()
{
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (QAccessible::isActive() || waited.elapsed() > 5000)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}

Options parse(const QStringList &args)
{
    Options o;
    if (args.size() < 2)
        fail("usage: velmora_soak properties|graph|calculator|slideshow [--openings N] [--warmup N] [--seconds S]");
    o.soak = args[1];
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        bool ok = false;
        const double value = args[i + 1].toDouble(&ok);
        if (!ok || value <= 0)
            fail("a count or a time must be a positive number");
        if (args[i] == QLatin1StringView("--openings"))
            o.openings = int(value);
        else if (args[i] == QLatin1StringView("--warmup"))
            o.warmup = int(value);
        else if (args[i] == QLatin1StringView("--seconds"))
            o.seconds = value;
        else
            fail("unknown option");
    }
    o.warmup = qMin(o.warmup, o.openings);
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onceEach);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setStyle(new ProgramStyle);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    const Options o = parse(QCoreApplication::arguments());

    QTemporaryDir dir;
    for (const char *name : {"zarthen.per", "propen.per"}) {
        if (!QFile::copy(QStringLiteral(VELMORA_BENCH_PROGRAM_DIR "/") + QLatin1StringView(name),
                         dir.filePath(QLatin1StringView(name))))
            fail("the scrambled element data is missing from the build folder");
    }
    ProgramFolder::setPath(dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    setMessageHandler([](QWidget *, MessageIcon, const QString &text) {
        std::fprintf(stderr, "velmora_soak: message shown: %s\n", qPrintable(text));
    });

    auto *window = new frmmain;
    if (!window->Form_Load())
        fail("the main window could not load");
    window->showMaximized();

    bool listening = false;
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        listening = listenLikeAScreenReader();
        waitForAccessibility();
    }
    std::printf("%s soak on %s, accessibility bridge %s%s\n", qPrintable(o.soak),
                qPrintable(QGuiApplication::platformName()), QAccessible::isActive() ? "active" : "inactive",
                listening ? ", screen reader events asked for" : "");
    std::fflush(stdout);

    Driver driver(*window);
    if (o.soak == QLatin1StringView("properties"))
        soakOpenings(driver, "properties", o, propertiesOpening);
    else if (o.soak == QLatin1StringView("graph"))
        soakOpenings(driver, "graph", o, graphOpening);
    else if (o.soak == QLatin1StringView("calculator"))
        soakOpenings(driver, "calculator", o, calculatorOpening);
    else if (o.soak == QLatin1StringView("slideshow"))
        soakSlideshow(driver, o);
    else
        fail("unknown soak");
    driver.start();
    const int result = app.exec();
    window->close();
    delete window;
    return result;
}
