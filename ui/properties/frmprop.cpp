#include "frmprop.h"

#include "colours.h"
#include "elements.h"
#include "elementtext.h"
#include "fieldunits.h"
#include "fieldvalues.h"
#include "frmmain.h"
#include "inputbox.h"
#include "intervaltimer.h"
#include "messages.h"
#include "notebox.h"
#include "notekeeper.h"
#include "numbers.h"
#include "preferencenotice.h"
#include "profile.h"
#include "programfolder.h"
#include "proplayout.h"
#include "temperatureunit.h"
#include "textexport.h"
#include "translators.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace velmora {

using namespace elements;

namespace {

constexpr quint32 HeaderColour = 0x00000080;
constexpr quint32 FieldColour = 0x00FF0000;
constexpr quint32 ValueColour = 0x000000FF;
constexpr quint32 PageCaptionColour = 0x000000C0;
constexpr quint32 OtherCaptionColour = 0x00000080;
constexpr quint32 NoteBackground = 0x00C0FFFF;
constexpr quint32 ButtonColour = 0x00C0E0FF;

const QString NoValue = QStringLiteral("-------");

// Field captions, units and hints by field key. The leading blanks of two captions indent the
// first line of their two-line labels.
struct FieldText {
    const char *caption;
    const char *unit;
    const char *captionHint;
    const char *unitHint;
};

constexpr const char *ElectronVolt = QT_TRANSLATE_NOOP("velmora::frmprop", "1 electron volt = 1.6 * [10 ^(-19)] Joules");

constexpr FieldText Fields[FieldCount + 1] = {
    {},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Name"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Symbol"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Atomic Weight"), unit(AtomicWeight).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The total mass of the pure sample of the element containing 6.023 E 23 atoms"),
     QT_TRANSLATE_NOOP("velmora::frmprop", "1 atomic weight of the element contains 6.023*10^23 atoms")},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Boiling Point"), unit(BoilingPoint).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The temperature at which this element undergoes a change from liquid to gaseous state."),
     nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Ionisation Potential"), unit(Ionisation).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The energy required to remove an electron of the outermost orbit of an isolated atom in the gaseous state is Ionisation Potential"),
     ElectronVolt},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Electronegativity"), unit(Electronegativity).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The tendency of an atom to attract a pair of bonded electrons towards itself is known as electronegativity"),
     nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Atomic Radius"), unit(AtomicRadius).text, nullptr, QT_TRANSLATE_NOOP("velmora::frmprop", "1 Angstrom = 10 ^ (-10) metres.")},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "     Electronic Configuration"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Melting Point"), unit(MeltingPoint).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The temperature at which this element undergoes a change from the solid to the liquid state."),
     nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Density"), unit(Density).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The extent of closeness of molecules of the element is known as density. Mathematically, it is calculated as the mass/volume."),
     nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "Discoverer"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "    Year of Discovery"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "2nd Ionisation Potential"), unit(Ionisation2).text,
     QT_TRANSLATE_NOOP("velmora::frmprop", "The energy required to remove the 2nd electron of the outermost orbit (After removing the first) of an isolated atom in the gaseous state is Ionisation Potential"),
     ElectronVolt},
};

// The rows of the Physical Properties page, top to bottom, in twips within the page. A field
// label with a width wraps onto two lines in a box of that width; the others size to their text.
struct PhysicalRow {
    int key;
    int labelTop;
    int valueTop;
    int labelWidth;
};
constexpr PhysicalRow PhysicalRows[] = {
    {AtomicWeight, 360, 360, 0},  {AtomicRadius, 720, 720, 0},         {BoilingPoint, 1080, 1080, 0},
    {MeltingPoint, 1440, 1440, 0}, {Density, 1800, 1800, 0},           {Ionisation, 2160, 2280, 675},
    {Ionisation2, 2640, 2640, 1035}, {Electronegativity, 3120, 3120, 0},
};
// The three pages: their option buttons and frames.
struct PageSpec {
    const char *option;
    int optionLeft;
    int optionWidth;
    const char *frameCaption;
    quint32 captionColour;
};
constexpr PageSpec Pages[3] = {
    {QT_TRANSLATE_NOOP("velmora::frmprop", "&Physical Properties"), 68, 1695, QT_TRANSLATE_NOOP("velmora::frmprop", "Physical Properties"), PageCaptionColour},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "P&roperties and Uses"), 1748, 1815, QT_TRANSLATE_NOOP("velmora::frmprop", "Properties and Uses"), PageCaptionColour},
    {QT_TRANSLATE_NOOP("velmora::frmprop", "O&ther Info"), 3548, 1095, QT_TRANSLATE_NOOP("velmora::frmprop", "Other Information"), OtherCaptionColour},
};

constexpr int LabelLeft = 165;
constexpr int ValueLeft = 1485;
constexpr int UnitLeft = 2355;
constexpr int OtherValueLeft = 1365;


// The hint on a temperature's unit: the Part's line for kelvin, an exact one for the others.
QString temperatureHint(temperature::Unit unit)
{
    switch (unit) {
    case temperature::Unit::Celsius:
        return frmprop::tr("x degrees Celsius (°C) = (x + 273.15) K");
    case temperature::Unit::Fahrenheit:
        return frmprop::tr("x degrees Fahrenheit (°F) = (x - 32) × 5/9 °C = (x + 459.67) × 5/9 K");
    case temperature::Unit::Kelvin:
        break;
    }
    return frmprop::tr("x Kelvin (K) = (x-273)C");
}

QFont sized(const QFont &base, double points, bool bold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setForeground(label, colour);
    return label;
}

void setTextColours(QWidget *w, const QColor &base, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    // Not the frame's caption colour for the scroll bar.
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
}

} // namespace

frmprop::frmprop(frmmain &mainWindow, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , Timer1(new IntervalTimer(this))
    , m_main(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing this window never ends the program, even when it is the only one on screen.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(twips::size(4710, 5145));
    setBackground(this, Qt::white);

    buildHeader();
    buildPageChoice();
    buildPhysicalPage();

    txtprop = new QPlainTextEdit(f[1]);
    txtprop->setGeometry(twips::rect(120, 240, 3735, 3375));
    txtprop->setReadOnly(true);
    // Read-only, yet the keyboard moves through it and selects; Tab leaves it.
    txtprop->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtprop->setTabChangesFocus(true);
    txtprop->setAccessibleName(tr("Properties and Uses"));
    txtprop->setFrameShape(QFrame::NoFrame);
    txtprop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtprop->setFont(sized(font(), font().pointSizeF()));
    setTextColours(txtprop, Qt::white, fromBgr(ValueColour));

    buildOtherPage();
    buildNoteKeeping();
    buildButtonsAndMenu();

    // Only the temperatures change with the unit; the note and the page stay as they are.
    connect(&TemperatureUnit::instance(), &TemperatureUnit::changed, this, [this] {
        showTemperatures();
    });
    connect(Timer1, &IntervalTimer::timeout, this, &frmprop::Timer1_Timer);
    connect(Timer1, &IntervalTimer::tickingChanged, this, &frmprop::showCaption);

    m_layout = std::make_unique<PropLayout>(*this, m_discoverers);
    QScreen *screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

// A window destroyed without its close (the program's end) keeps nothing: its keeper goes first,
// so that the focus leaving the note box as the window goes asks nothing of a half-gone window.
frmprop::~frmprop() { delete m_notes; }

void frmprop::buildHeader()
{
    const QFont header = sized(font(), 13.5, true);
    static const int Lefts[] = {495, 1215, 3420};
    for (int k = 0; k < 3; ++k) {
        lprop[size_t(k)] = makeLabel(this, QString(), header, fromBgr(HeaderColour));
        lprop[size_t(k)]->move(twips::point(Lefts[k], 120));
    }
    // The captions of name and symbol are never shown: they are the export's keys.
    for (int k : {int(Name), int(Symbol)}) {
        lab[size_t(k)] = makeLabel(this, tr(Fields[k].caption), font(), fromBgr(FieldColour));
        lab[size_t(k)]->hide();
    }
}

void frmprop::buildPageChoice()
{
    for (int i = 0; i < 3; ++i) {
        const PageSpec &page = Pages[i];
        QRadioButton *option = new QRadioButton(tr(page.option), this);
        option->setGeometry(twips::rect(page.optionLeft, 600, page.optionWidth, 255));
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[size_t(i)] = option;
    }
    Option1[0]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        auto *frame = new QGroupBox(tr(Pages[i].frameCaption), this);
        frame->setGeometry(twips::rect(368, 840, 3975, 3735));
        frame->setFont(sized(font(), 9.75));
        // The style draws the caption in the window text colour; every child sets its own.
        QPalette p = frame->palette();
        p.setColor(QPalette::WindowText, fromBgr(Pages[i].captionColour));
        frame->setPalette(p);
        frame->hide();
        f[size_t(i)] = frame;
    }
}

void frmprop::buildPhysicalPage()
{
    QWidget *page = f[0];
    const QFont plain = sized(font(), font().pointSizeF());
    const QFont value = sized(font(), 9.75);
    for (const PhysicalRow &row : PhysicalRows) {
        const FieldText &text = Fields[row.key];
        QLabel *caption = makeLabel(page, tr(text.caption), plain, fromBgr(FieldColour));
        if (row.labelWidth > 0)
            placeWrapped(caption, LabelLeft, row.labelTop, row.labelWidth, 435, 2, ValueLeft - 60);
        else
            placeAutoSized(caption, LabelLeft, row.labelTop);
        if (text.captionHint)
            caption->setToolTip(tr(text.captionHint));
        lab[size_t(row.key)] = caption;

        QLabel *shown = makeLabel(page, QString(), value, fromBgr(ValueColour));
        shown->move(twips::point(ValueLeft, row.valueTop));
        lprop[size_t(row.key)] = shown;

        if (text.unit) {
            QLabel *unit = makeLabel(page, shownUnitWords(row.key), plain, Qt::black);
            placeAutoSized(unit, UnitLeft, row.valueTop);
            if (text.unitHint)
                unit->setToolTip(tr(text.unitHint));
            m_units[size_t(row.key)] = unit;
        }
    }
    // Cubic metres: a "3" raised beside "kg/m".
    QLabel *density = m_units[Density];
    m_cubed = makeLabel(page, QStringLiteral("3"), plain, Qt::black);
    placeAutoSized(m_cubed, twips::fromPixels(density->geometry().right() + 1), 1800 - 60);
}

void frmprop::buildOtherPage()
{
    QWidget *page = f[2];
    const QFont plain = sized(font(), font().pointSizeF());
    const auto field = [&](int key) {
        lab[size_t(key)] = makeLabel(page, tr(Fields[key].caption), plain, fromBgr(FieldColour));
        lprop[size_t(key)] = makeLabel(page, QString(), plain, fromBgr(ValueColour));
    };
    field(Configuration);
    placeWrapped(lab[Configuration], 240, 240, 945, 435, 2, OtherValueLeft - 60);
    lprop[Configuration]->move(twips::point(OtherValueLeft, 360));
    field(Discoverer);
    placeAutoSized(lab[Discoverer], 420, 960);
    // The discoverers have a box of their own, which grows or scrolls, so that a long list never
    // runs into the year.
    m_discoverers = new QScrollArea(page);
    m_discoverers->setGeometry(twips::rect(OtherValueLeft, 840, 1890, 675));
    m_discoverers->setFrameShape(QFrame::NoFrame);
    m_discoverers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_discoverers->setAccessibleName(tr("Discoverer"));
    setTextColours(m_discoverers, Qt::white, fromBgr(ValueColour));
    lprop[Discoverer]->setWordWrap(true);
    lprop[Discoverer]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_discoverers->setWidget(lprop[Discoverer]);
    // The frame's own shading shows through, as behind the other labels.
    m_discoverers->viewport()->setAutoFillBackground(false);
    lprop[Discoverer]->setAutoFillBackground(false);
    field(Year);
    placeWrapped(lab[Year], 480, 1320, 705, 435, 2, OtherValueLeft - 60);
    lprop[Year]->move(twips::point(OtherValueLeft, 1440));
    m_formerCaption = makeLabel(page, tr("Formerly"), plain, fromBgr(FieldColour));
    placeAutoSized(m_formerCaption, 480, 1800);
    m_former = makeLabel(page, QString(), plain, fromBgr(ValueColour));
    m_former->move(twips::point(OtherValueLeft, 1800));

    tcustom = new NoteBox(page);
    tcustom->setGeometry(twips::rect(480, 2040, 2895, 855));
    tcustom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tcustom->setTabChangesFocus(true);
    tcustom->setAccessibleName(tr("Note"));
    tcustom->setFont(sized(font(), 9.75));
    setTextColours(tcustom, fromBgr(NoteBackground), fromBgr(ValueColour));
}

// Below the note box, in its page: the quiet word that the note is not written yet.
void frmprop::buildNoteKeeping()
{
    auto *status = makeLabel(f[2], QString(), sized(font(), font().pointSizeF()), Qt::darkRed);
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Aligned with the note box, and as wide and tall as the page allows: a long reason wraps.
    status->setGeometry(twips::rect(480, 2925, 3375, 765));
    status->setObjectName(QStringLiteral("noteStatus"));
    status->setAccessibleName(tr("Note status"));
    m_notes = new NoteKeeper(static_cast<NoteBox *>(tcustom), status, [this] { return int(m_main.elclick); }, this);
}

void frmprop::buildButtonsAndMenu()
{
    const auto button = [this](const QString &caption, int left) {
        QPushButton *b = colouredButton(caption, ButtonColour, this);
        b->setGeometry(twips::rect(left, 4680, 735, 375));
        b->setAutoDefault(false);
        return b;
    };
    coptions = button(tr("&Options"), 1628);
    Command1 = button(tr("&Close"), 2348);
    Command1->setToolTip(tr("Close"));
    connect(coptions, &QPushButton::clicked, this, &frmprop::coptions_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // Esc presses the Close button, wherever the focus is.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, Command1, &QPushButton::click);

    moptions = new QMenu(this);
    mnext = moptions->addAction(tr("&Next Element"));
    mprevious = moptions->addAction(tr("&Previous Element"));
    moptions->addSeparator();
    mnuSlide = moptions->addAction(tr("&Slideshow"));
    stopSlideshow = moptions->addAction(tr("S&top Slideshow"));
    mwritetofile = moptions->addAction(tr("&Write to File"));
    mclose = moptions->addAction(tr("&Close"));
    connect(mnext, &QAction::triggered, this, &frmprop::mnext_Click);
    connect(mprevious, &QAction::triggered, this, &frmprop::mprevious_Click);
    connect(mnuSlide, &QAction::triggered, this, &frmprop::mnuSlide_Click);
    connect(stopSlideshow, &QAction::triggered, this, &frmprop::stopSlideshow_Click);
    connect(mwritetofile, &QAction::triggered, this, &frmprop::mwritetofile_Click);
    connect(mclose, &QAction::triggered, this, &QWidget::close);
}

QLabel *frmprop::unitLabel(int key) const
{
    return key >= 0 && key <= FieldCount ? m_units[size_t(key)] : nullptr;
}

QLabel *frmprop::cubedLabel() const { return m_cubed; }

QLabel *frmprop::formerCaptionLabel() const { return m_formerCaption; }

QLabel *frmprop::formerLabel() const { return m_former; }

// The load: values, caption, note, description and page of the current element. It changes
// neither Next and Previous nor the slideshow.
void frmprop::Form_Load()
{
    const int n = m_main.elclick;
    for (int k = 1; k <= FieldCount; ++k) {
        m_stored[size_t(k)] = elementtext::value(n, k, NoValue, 100);
        lprop[size_t(k)]->setText(translators::shownNumber(m_stored[size_t(k)]));
    }
    showTemperatures();
    lprop[0]->setText(QString::number(n));
    const QString former = elementtext::formerName(n);
    m_foundByFormerName = false;
    m_former->setText(former.isEmpty() ? QString() : tr("%1 (%2)", "former name (former symbol)").arg(former, formerSymbol(n)));
    m_formerCaption->setVisible(!former.isEmpty());
    m_former->setVisible(!former.isEmpty());
    m_layout->arrange();
    showCaption();

    m_notes->load();

    LoadDescription();

    bool ok = false;
    int page = prefs::get(prefs::PageOption).toInt(&ok);
    // A page value edited from outside falls back to the first page.
    if (!ok || page < 0 || page > 2)
        page = 0;
    Option1[size_t(page)]->setChecked(true);
    ShowSelectedFrame();
}

// The boiling and the melting point in the unit chosen, their unit and its hint beside them. The
// layout places them afterwards: a value in Fahrenheit is longer.
void frmprop::showTemperatures()
{
    const temperature::Unit unit = TemperatureUnit::instance().unit();
    for (int k : {int(BoilingPoint), int(MeltingPoint)}) {
        lprop[size_t(k)]->setText(shownIn(k, m_stored[size_t(k)], unit));
        QLabel *unitLabel = m_units[size_t(k)];
        unitLabel->setText(temperature::symbol(unit));
        unitLabel->adjustSize();
        unitLabel->setToolTip(temperatureHint(unit));
    }
}

void frmprop::LoadDescription()
{
    txtprop->setPlainText(elementtext::description(m_main.elclick));
}

void frmprop::ShowSelectedFrame()
{
    for (size_t i = 0; i < f.size(); ++i)
        f[i]->setVisible(Option1[i]->isChecked());
}

void frmprop::Option1_Click(int index)
{
    ShowSelectedFrame();
    savePreference(this, prefs::PageOption, QString::number(index));
}

void frmprop::coptions_Click()
{
    // At the pointer; from the keyboard, with the pointer elsewhere, below the button instead.
    const QPoint pointer = QCursor::pos();
    const bool overWindow = frameGeometry().contains(pointer);
    moptions->popup(overWindow ? pointer : coptions->mapToGlobal(QPoint(0, coptions->height())));
}

bool frmprop::mayLeave(NoteKeeper::Leaving how)
{
    if (m_leaving || (how == NoteKeeper::Leaving::Reload && !m_notes->isEdited()))
        return true;
    // No tick may move on while the note is written or the user decides.
    const bool showRunning = Timer1->isEnabled();
    Timer1->setEnabled(false);
    if (!m_notes->mayLeave(how)) {
        // The slideshow stays stopped, and the note is in view to be copied.
        Option1[2]->setChecked(true);
        ShowSelectedFrame();
        return false;
    }
    Timer1->setEnabled(showRunning && how == NoteKeeper::Leaving::Reload);
    m_leaving = how == NoteKeeper::Leaving::Close;
    return true;
}

void frmprop::mnext_Click()
{
    if (m_main.elclick < Count) {
        if (!mayLeave(NoteKeeper::Leaving::Reload))
            return;
        ++m_main.elclick;
        Form_Load();
    } else {
        mnext->setEnabled(false);
    }
    mprevious->setEnabled(true);
}

void frmprop::mprevious_Click()
{
    if (m_main.elclick > 1) {
        if (!mayLeave(NoteKeeper::Leaving::Reload))
            return;
        --m_main.elclick;
        Form_Load();
    } else {
        mprevious->setEnabled(false);
    }
    mnext->setEnabled(true);
}

void frmprop::mwritetofile_Click()
{
    const QString name = lprop[Name]->text();
    const QString path = textexport::filePath(name);
    // One write for the thirteen values: a disk that fills up half-way leaves the old file whole.
    QList<profile::Entry> entries;
    const temperature::Unit unit = TemperatureUnit::instance().unit();
    for (int k = 1; k <= FieldCount; ++k) {
        const QString value = isTemperature(k) ? textexport::temperatureValue(m_stored[size_t(k)], unit)
                                               : lprop[size_t(k)]->text();
        entries.push_back({lab[size_t(k)]->text(), value});
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const profile::WriteResult written = profile::writeEntries(path, QString(), entries);
    QApplication::restoreOverrideCursor();
    if (written) {
        showMessage(this, MessageIcon::Information, tr("Information regarding %1 is written to %2").arg(name, path));
    } else {
        showMessage(this, MessageIcon::Warning,
                    tr("Information regarding %1 could not be written to %2 (%3).").arg(name, path, written.reason()));
    }
}

void frmprop::mnuSlide_Click()
{
    int interval = 0;
    if (const std::optional<QString> answer = inputBox(this, tr("Enter the time (in milliseconds) for which you would like to view the properties of each element"),
                                                              QStringLiteral("5000"))) {
        if (const std::optional<double> number = numbers::parse(translators::typedNumber(*answer))) {
            if (const std::optional<qint16> whole = numbers::toInt16(*number))
                interval = *whole;
        }
    }
    Timer1->setEnabled(true);
    // A negative interval is refused and the pace stays as it was.
    Timer1->setInterval(interval);
}

// Back to a window where no slideshow has run.
void frmprop::stopSlideshow_Click()
{
    Timer1->setInterval(0);
    Timer1->setEnabled(false);
}

// The caption names the element, and says so while a slideshow runs (also when it waits at the
// last element); only then can the slideshow be stopped from the menu.
void frmprop::showCaption()
{
    const bool running = Timer1->isTicking();
    const QString former = m_foundByFormerName ? elementtext::formerName(m_main.elclick) : QString();
    const QString name = former.isEmpty()
        ? lprop[Name]->text()
        : tr("%1, formerly %2", "current name, former name").arg(lprop[Name]->text(), former);
    setWindowTitle(running ? tr("Elemental Properties for %1 (slideshow)").arg(name)
                           : tr("Elemental Properties for %1").arg(name));
    stopSlideshow->setEnabled(running);
}

void frmprop::showFoundByFormerName()
{
    m_foundByFormerName = true;
    showCaption();
}

void frmprop::Timer1_Timer()
{
    if (m_main.elclick >= Count)
        return;
    if (!mayLeave(NoteKeeper::Leaving::Reload))
        return;
    ++m_main.elclick;
    Form_Load();
}

void frmprop::closeEvent(QCloseEvent *event)
{
    if (!mayLeave(NoteKeeper::Leaving::Close)) {
        event->ignore();
        return;
    }
    Timer1->setEnabled(false);
    event->accept();
}

} // namespace velmora
