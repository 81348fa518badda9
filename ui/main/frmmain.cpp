#include "frmmain.h"

#include "artwork.h"
#include "categorycolours.h"
#include "chartkeyboard.h"
#include "chartlayout.h"
#include "chartnames.h"
#include "chartpanels.h"
#include "charttable.h"
#include "chartzoom.h"
#include "chartzoomer.h"
#include "colourbutton.h"
#include "colours.h"
#include "desktopactions.h"
#include "desktopopener.h"
#include "elements.h"
#include "failure.h"
#include "frmabout.h"
#include "frmcolor.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "frmprop.h"
#include "labelmetrics.h"
#include "menubitmaps.h"
#include "messages.h"
#include "profile.h"
#include "programfolder.h"
#include "startupfiles.h"
#include "terminationwatch.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace velmora {
namespace {

using File = ProgramFolder::File;

const char TagProperty[] = "tag";

void setTag(QWidget *w, int code) { w->setProperty(TagProperty, QString::number(code)); }

// A palette colour given to the window reaches every child that sets none of its own; the menu bar
// and the scroll bars carry no category and keep the desktop's colours whatever the background.
void keepDesktopBackground(QWidget *control)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Window, QApplication::palette(control).color(QPalette::Window));
    control->setPalette(p);
}

} // namespace

frmmain::frmmain(QWidget *parent)
    : QMainWindow(parent)
    , m_labelMetrics(*this)
    , f(new ChartPanel(nullptr))
    , hs(new QScrollBar(Qt::Horizontal))
    , vs(new QScrollBar(Qt::Vertical))
    , cmdlanth(new ColourButton(f))
    , cmdact(new ColourButton(f))
    , Frame2(new LegendFrame(f))
    , Image1(new TitlePicture(f))
    , Timer1(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowIcon(programIcon());
    setTag(this, 0);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    f->setParent(client);
    hs->setParent(client);
    vs->setParent(client);

    buildChart();
    m_zoom = new ChartZoomer(*this);
    buildMenu();
    new ChartKeyboard(*this);
    chartnames::describe(*this);
    new DesktopActions(this);
    for (QWidget *untagged : std::initializer_list<QWidget *>{menuBar(), hs, vs})
        keepDesktopBackground(untagged);

    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &frmmain::Timer1_Timer);

    for (QScrollBar *bar : {hs, vs}) {
        bar->setMinimum(0);
        bar->setSingleStep(100);
        bar->setPageStep(1000);
        // The table moves when a value is set, not while the thumb is dragged.
        bar->setTracking(false);
    }
    hs->setGeometry(twips::rect(0, 7920, 11655, 255));
    vs->setGeometry(twips::rect(11640, 0, 255, 7815));
    connect(hs, &QScrollBar::valueChanged, this, &frmmain::hs_Change);
    connect(vs, &QScrollBar::valueChanged, this, &frmmain::vs_Change);

    resize(twips::size(8880, 6510));

    // Last, so that the measuring of their text, on a thread of its own, has had the most time.
    // The colours are painted once, by the load step.
    buildLabels();
}

// A properties window closed at the end of the run may still wait for its deferred deletion.
frmmain::~frmmain() { delete m_properties; }

void frmmain::buildChart()
{
    setTag(f, 0);
    for (int n = 1; n <= elements::Count; ++n) {
        auto *button = new ColourButton(f);
        button->setText(elements::caption(n));
        setTag(button, int(elements::category(n)));
        el[size_t(n - 1)] = button;
        connect(button, &ColourButton::clicked, this, [this, n] { el_Click(n - 1); });
    }
    cmdlanth->setText(QStringLiteral("57  to 71"));
    cmdact->setText(QStringLiteral("89   to 103"));
    for (ColourButton *placeholder : {cmdlanth, cmdact})
        setTag(placeholder, int(elements::Category::Metal));
    connect(cmdlanth, &ColourButton::clicked, this, &frmmain::cmdlanth_Click);
    connect(cmdact, &ColourButton::clicked, this, &frmmain::cmdact_Click);

    for (const chart::LegendLabel &row : chart::LegendLabels) {
        auto *label = new QLabel(QString::fromLatin1(row.caption), Frame2);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setAlignment(Qt::AlignCenter);
        setTag(label, row.category);
        QLabel **slot = row.category == 1 ? &Label17
                        : row.category == 2 ? &Label18
                        : row.category == 3 ? &Label1
                                             : &Label19;
        *slot = label;
    }
    chartlayout::placeControls(*this, 100);
}

void frmmain::buildLabels()
{
    // A font or a screen the window has taken since the measuring began has them measured again.
    std::optional<LabelMetrics> remeasured;
    LabelMetrics *measured = &m_labelMetrics;
    if (!m_labelMetrics.holdsFor(*this))
        measured = &remeasured.emplace(*this);
    for (size_t i = 0; i < chart::ColLabels.size(); ++i) {
        const chart::ColLabel &row = chart::ColLabels[i];
        auto *label = new QLabel(QString::fromLatin1(row.caption), f);
        label->setAlignment(row.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        setTag(label, 0);
        col[i] = label;
    }
    chartlayout::placeLabels(*this, 100, [measured](size_t i) { return measured->size(i); });
}

void frmmain::buildMenu()
{
    file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuprint = file->addAction(QStringLiteral("&Print"));
    mnuprint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    mexit = file->addAction(QStringLiteral("E&xit"));
    mexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    options = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnugraph = options->addAction(QStringLiteral("&Graphs..."));
    mnugraph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    mnumolwt = options->addAction(QStringLiteral("&Molecular Weight Calculator..."));
    mnumolwt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    find = options->addAction(QStringLiteral("&Search for an element..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuSlide = options->addAction(QStringLiteral("&Start Slideshow..."));
    mnuSlide->setShortcut(QKeySequence(Qt::Key_F5));
    mnuWallPaper = options->addAction(QStringLiteral("Velmora &Wallpaper"));
    mnutab = options->addAction(QStringLiteral("&Tabular View"));
    mnutab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    options->addSeparator();
    mnuColors = options->addAction(QStringLiteral("E&dit Colors..."));

    mnuhelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuhlp = mnuhelp->addAction(QStringLiteral("&Help"));
    mnuhlp->setShortcut(QKeySequence(Qt::Key_F1));
    mnucont = mnuhelp->addAction(QStringLiteral("&Contact Me"));
    mnuhelp->addSeparator();
    mnuabout = mnuhelp->addAction(QStringLiteral("&About..."));
    mnuabout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    connect(mexit, &QAction::triggered, this, &frmmain::mexit_Click);
    connect(mnugraph, &QAction::triggered, this, [this] {
        frmgraph graphs(this);
        graphs.exec();
    });
    connect(mnuSlide, &QAction::triggered, this, &frmmain::mnuSlide_Click);
    connect(mnuColors, &QAction::triggered, this, &frmmain::mnuColors_Click);
    connect(mnuabout, &QAction::triggered, this, &frmmain::mnuabout_Click);
    connect(find, &QAction::triggered, this, &frmmain::find_Click);
    connect(mnumolwt, &QAction::triggered, this, &frmmain::mnumolwt_Click);
}

bool frmmain::Form_Load()
{
    StartupFiles files;
    return Form_Load(files);
}

bool frmmain::Form_Load(StartupFiles &files)
{
    m_helpFile = ProgramFolder::file(File::Help);
    hs->setMaximum(chart::TableWidth);
    vs->setMaximum(chart::TableHeight);
    AttachMenuBitmaps();

    const StartupFiles::Outcome prepared = files.wait(m_instance, m_channel);
    switch (prepared.lock) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldElsewhere:
        // The running copy came to the front: that is all this start had to do.
        m_handedOver = prepared.handedOver;
        if (!m_handedOver)
            showMessage(this, MessageIcon::Information, QStringLiteral("Velmora is already running."));
        return false;
    case InstanceLock::Result::Failed:
        showMessage(this, MessageIcon::Warning,
                    QStringLiteral("Velmora cannot start: its data folder \"%1\" cannot be "
                                   "written (%2).")
                        .arg(ProgramFolder::path(ProgramFolder::Folder::Data), prepared.lockReason));
        return false;
    }
    // The exports go to the user's documents folder, which gets no lock file of the program's.
    profile::setLockFile(ProgramFolder::file(File::ProfileLock));

    // Ended from outside (a session logging out, Ctrl+C), the program still closes normally: the
    // open note is kept and the working copies are removed.
    new TerminationWatch([this] { close(); }, this);

    if (!prepared.decode.ok) {
        showMessage(this, MessageIcon::Warning,
                    QStringLiteral("Velmora cannot start: the file \"%1\" could not be %2 (%3).")
                        .arg(prepared.decode.file,
                             prepared.sourceFailed ? QStringLiteral("read") : QStringLiteral("written"),
                             prepared.decode.reason));
        return false;
    }
    if (prepared.damagedElement != 0) {
        showMessage(this, MessageIcon::Warning,
                    QStringLiteral("Velmora cannot start: the element data in \"%1\" is damaged "
                                   "(element %2 has no name or symbol).")
                        .arg(ProgramFolder::file(File::ZarthSource))
                        .arg(prepared.damagedElement));
        return false;
    }
    LoadElementTooltips();
    // The stored colours over the design ones, in one pass: a stored value that is no colour
    // leaves its controls in the design colour.
    paintTagged(ColourSource::StoredOverDesign);
    el[0]->setFocus();
    m_channel.serve(this, [this] { raiseWindows(); });
    return true;
}

bool frmmain::startHandedOver() const { return m_handedOver; }

// A later start asked for the running copy: the chart comes back as it was left, maximised or
// not, and an open properties window, then a dialog that waits for an answer, comes on top.
void frmmain::raiseWindows()
{
    for (QWidget *window : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_properties.data()),
                            QApplication::activeModalWidget()}) {
        if (!window || (window != this && !window->isVisible()))
            continue;
        // Each window was minimised on its own: each comes back, maximised if it was.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        // Asked of the window system whatever Qt last heard of the focus: the focus may have
        // gone elsewhere a moment ago, and Qt learns of a window losing it only after a delay.
        if (QWindow *handle = window->windowHandle())
            handle->requestActivate();
    }
}

void frmmain::LoadElementTooltips()
{
    for (int n = 1; n <= elements::Count; ++n) {
        const QString name = elements::read(n, elements::Name, QString(), 255);
        el[size_t(n - 1)]->setToolTip(name);
        el[size_t(n - 1)]->setAccessibleName(chartnames::element(n, name));
    }
}

void frmmain::SetColors() { paintTagged(ColourSource::Stored); }

// Paints every tagged control in the colour of its category code. A stored value that is not a
// 24-bit colour leaves the control as it was, or in its design colour.
void frmmain::paintTagged(ColourSource source)
{
    // Each code's colour is read once: the same for every control that carries the code.
    std::array<std::optional<QColor>, 5> colours;
    for (int code = 0; code < 5; ++code) {
        std::optional<quint32> value = categorycolours::stored(code);
        if (!value && source == ColourSource::StoredOverDesign)
            value = categorycolours::defaultColour(code);
        if (value)
            colours[size_t(code)] = fromBgr(*value);
    }
    for (QWidget *control : findChildren<QWidget *>()) {
        bool ok = false;
        const int code = control->property(TagProperty).toString().toInt(&ok);
        if (!ok || code < 0 || code > 4 || !colours[size_t(code)])
            continue;
        setBackground(control, *colours[size_t(code)]);
        // The legend's captions, like the buttons' own, stay readable on the category's colour.
        if (code != 0 && qobject_cast<QLabel *>(control))
            setForeground(control, readableTextOn(*colours[size_t(code)]));
    }
    if (colours[0])
        setBackground(this, *colours[0]);
}

ChartZoomer *frmmain::chartZoom() const { return m_zoom; }

QString frmmain::helpFile() const { return m_helpFile; }

void frmmain::hyperlink(const QString &sURL) { openOnDesktop(this, sURL); }

void frmmain::AttachMenuBitmaps() { attachMenuBitmaps(menuBar()); }

void frmmain::showElement(int n)
{
    if (!closeProperties())
        return;
    elclick = qint16(n);
    m_properties = new frmprop(*this);
    m_properties->show();
}

void frmmain::el_Click(int index)
{
    try {
        // While the calculator is open a click types the element's symbol into its formula.
        if (m_molwt && m_molwt->IsMolWtOpen) {
            m_molwt->appendSymbol(el[size_t(index)]->text().section(QLatin1Char(' '), -1));
            return;
        }
        showElement(index + 1);
    } catch (...) {
        showMessage(this, MessageIcon::Warning, describeFailure(std::current_exception()));
    }
}

// The slideshow from element 1: the prompt comes before the window is shown, and cancelling it
// still shows element 1.
void frmmain::mnuSlide_Click()
{
    if (!closeProperties())
        return;
    elclick = 1;
    m_properties = new frmprop(*this);
    m_properties->mnuSlide_Click();
    if (m_properties)
        m_properties->show();
}

void frmmain::find_Click()
{
    int found = 0;
    {
        frmfind dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            found = dialog.foundElement();
    }
    // The dialog is gone before the properties window opens.
    if (found == 0)
        return;
    try {
        showElement(found);
    } catch (...) {
        showMessage(this, MessageIcon::Warning, describeFailure(std::current_exception()));
    }
}

void frmmain::mnumolwt_Click()
{
    // A calculator closed but not yet destroyed is no longer the open one.
    if (!m_molwt || !m_molwt->IsMolWtOpen)
        m_molwt = new frmmolwt(this);
    m_molwt->show();
    m_molwt->raise();
    m_molwt->activateWindow();
}

void frmmain::cmdlanth_Click()
{
    setForeground(col[chart::LanthanidesLabel], Qt::red);
    Timer1->start();
}

void frmmain::cmdact_Click()
{
    setForeground(col[chart::ActinidesLabel], Qt::red);
    Timer1->start();
}

void frmmain::Timer1_Timer()
{
    setForeground(col[chart::LanthanidesLabel], Qt::black);
    setForeground(col[chart::ActinidesLabel], Qt::black);
}

// The values are twips of the design: at any zoom they move the chart as they do at 100%.
void frmmain::hs_Change(int value) { f->move(chartzoom::scrolledTo(value, 0, m_zoom->percent()).x(), f->y()); }

void frmmain::vs_Change(int value) { f->move(f->x(), chartzoom::scrolledTo(0, value, m_zoom->percent()).y()); }

void frmmain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    applyResizeRule();
    m_zoom->refit();
}

// The scroll bars follow the window's outer size. A value the window system would refuse (a
// negative size while the window is minimised) is skipped, and the others still apply.
void frmmain::applyResizeRule()
{
    const double outerWidth = twips::fromPixels(frameGeometry().width());
    const double outerHeight = twips::fromPixels(frameGeometry().height());
    const double vsWidth = twips::fromPixels(vs->width());
    const double hsHeight = twips::fromPixels(hs->height());

    vs->move(twips::toPixels(outerWidth - 1.45 * vsWidth), 0);
    const double vsHeight = outerHeight - 3.5 * hsHeight;
    if (vsHeight >= 0)
        vs->resize(vs->width(), twips::toPixels(vsHeight));
    hs->move(0, twips::toPixels(outerHeight - 3.65 * hsHeight));
    const double hsWidth = outerWidth - 1.5 * vsWidth;
    if (hsWidth >= 0)
        hs->resize(twips::toPixels(hsWidth), hs->height());
}

void frmmain::mnuColors_Click()
{
    frmColor dialog(this);
    dialog.exec();
}

void frmmain::mnuabout_Click()
{
    frmAbout about(this);
    about.exec();
}

bool frmmain::closeProperties()
{
    if (!m_properties)
        return true;
    // Asked before the close: a close asked for while the window's own close waits on the user
    // would be taken for done.
    if (!m_properties->mayLeave(NoteKeeper::Leaving::Close))
        return false;
    m_properties->close();
    return true;
}

void frmmain::closeEvent(QCloseEvent *event)
{
    // The typed note comes first: the program stays while its note cannot be kept.
    if (!closeProperties()) {
        event->ignore();
        return;
    }
    // A working copy already gone is no failure: the aim is that none is left.
    QFile::remove(ProgramFolder::file(File::Zarth));
    QFile::remove(ProgramFolder::file(File::Prop));
    m_channel.close();
    m_instance.release();
    event->accept();
    QCoreApplication::quit();
}

// Ends the run at once and leaves the working copies for the next start to replace; an open
// properties window is still closed first so that its note is kept, and the run goes on while it
// cannot be.
void frmmain::mexit_Click()
{
    if (!closeProperties())
        return;
    QCoreApplication::exit(0);
}

} // namespace velmora
