#include "frmmain.h"

#include "artwork.h"
#include "categorycolouring.h"
#include "chartexports.h"
#include "chartcolouring.h"
#include "chartmodes.h"
#include "colourbutton.h"
#include "colours.h"
#include "desktopactions.h"
#include "desktopopener.h"
#include "elementchart.h"
#include "failure.h"
#include "frmabout.h"
#include "frmcolor.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "frmprop.h"
#include "languagemenu.h"
#include "menubitmaps.h"
#include "menutexts.h"
#include "messages.h"
#include "profile.h"
#include "programfolder.h"
#include "startupfiles.h"
#include "terminationwatch.h"
#include "twips.h"
#include "workingcopies.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QWindow>

namespace velmora {
namespace {

using File = ProgramFolder::File;

// A palette colour given to the window reaches every child that sets none of its own; the menu bar
// carries no category and keeps the desktop's colours whatever the background.
void keepDesktopBackground(QWidget *control)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Window, QApplication::palette(control).color(QPalette::Window));
    control->setPalette(p);
}

} // namespace

frmmain::frmmain(QWidget *parent)
    : QMainWindow(parent)
    , m_chart(new ElementChart(this))
    , m_modes(new ChartModes(*m_chart))
{
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowIcon(programIcon());
    setCategoryTag(this, 0);
    setCentralWidget(m_chart);
    connect(m_chart, &ElementChart::elementClicked, this, [this](int n) { el_Click(n - 1); });

    buildMenu();
    new DesktopActions(this, {mnuprint, mnuWallPaper, mnutab, mnuhlp, mnucont},
                       [this](const QString &address) { hyperlink(address); });
    new ChartExports(this, *m_chart, mnuSavePicture, mnuExportData);
    keepDesktopBackground(menuBar());

    resize(twips::size(8880, 6510));
}

// A properties window closed at the end of the run may still wait for its deferred deletion.
frmmain::~frmmain() { delete m_properties; }

void frmmain::buildMenu()
{
    file = menuBar()->addMenu(QT_TR_NOOP("&File"));
    mnuprint = file->addAction(QT_TR_NOOP("&Print"));
    mnuprint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuSavePicture = file->addAction(QT_TR_NOOP("&Save Picture..."));
    mnuExportData = file->addAction(QT_TR_NOOP("Export &Data..."));
    file->addSeparator();
    mexit = file->addAction(QT_TR_NOOP("E&xit"));
    mexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    options = menuBar()->addMenu(QT_TR_NOOP("&Tools"));
    mnugraph = options->addAction(QT_TR_NOOP("&Graphs..."));
    mnugraph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    mnumolwt = options->addAction(QT_TR_NOOP("&Molecular Weight Calculator..."));
    mnumolwt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    find = options->addAction(QT_TR_NOOP("&Search for an element..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuSlide = options->addAction(QT_TR_NOOP("&Start Slideshow..."));
    mnuSlide->setShortcut(QKeySequence(Qt::Key_F5));
    mnuWallPaper = options->addAction(QT_TR_NOOP("Velmora &Wallpaper"));
    mnutab = options->addAction(QT_TR_NOOP("&Tabular View"));
    mnutab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    options->addSeparator();
    mnuColors = options->addAction(QT_TR_NOOP("E&dit Colors..."));

    view = menuBar()->addMenu(QT_TR_NOOP("&View"));
    m_modes->addTo(*view);

    mnuhelp = menuBar()->addMenu(QT_TR_NOOP("&Help"));
    mnuhlp = mnuhelp->addAction(QT_TR_NOOP("&Help"));
    mnuhlp->setShortcut(QKeySequence(Qt::Key_F1));
    mnucont = mnuhelp->addAction(QT_TR_NOOP("&Contact Me"));
    mnuLanguage = mnuhelp->addMenu(QT_TR_NOOP("&Language"));
    buildLanguageMenu(mnuLanguage, this);
    mnuhelp->addSeparator();
    mnuabout = mnuhelp->addAction(QT_TR_NOOP("&About..."));
    mnuabout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    // Texts given as QT_TR_NOOP, translated here and at each change of language.
    translateMenus(menuBar(), staticMetaObject.className());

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
    AttachMenuBitmaps();

    const StartupFiles::Outcome prepared = files.wait(m_instance, m_channel);
    switch (prepared.lock) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldElsewhere:
        // The running copy came to the front: that is all this start had to do.
        m_handedOver = prepared.handedOver;
        if (!m_handedOver)
            showMessage(this, MessageIcon::Information, tr("Velmora is already running."));
        return false;
    case InstanceLock::Result::Failed:
        showMessage(this, MessageIcon::Warning,
                    tr("Velmora cannot start: its data folder \"%1\" cannot be written (%2).")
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
                    (prepared.sourceFailed ? tr("Velmora cannot start: the file \"%1\" could not be read (%2).")
                                           : tr("Velmora cannot start: the file \"%1\" could not be written (%2)."))
                        .arg(prepared.decode.file, prepared.decode.reason));
        return false;
    }
    if (prepared.damagedElement != 0) {
        showMessage(this, MessageIcon::Warning,
                    tr("Velmora cannot start: the element data in \"%1\" is damaged "
                       "(element %2 has no name or symbol).")
                        .arg(ProgramFolder::file(File::ZarthSource))
                        .arg(prepared.damagedElement));
        return false;
    }
    m_chart->LoadElementTooltips();
    m_modes->load();
    // The first painting: a stored value that is no colour leaves its controls in the design
    // colour.
    SetColors();
    m_chart->el[0]->setFocus();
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

void frmmain::SetColors()
{
    m_chart->repaintColours();
    if (const std::optional<QColor> paper = m_chart->colouring().paper())
        setBackground(this, *paper);
}

ElementChart *frmmain::chart() const { return m_chart; }

ChartModes *frmmain::modes() const { return m_modes; }

QString frmmain::helpFile() const { return ProgramFolder::localised(File::Help); }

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
            m_molwt->appendSymbol(m_chart->el[size_t(index)]->text().section(QLatin1Char(' '), -1));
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
    bool byFormerName = false;
    {
        frmfind dialog(this);
        if (dialog.exec() == QDialog::Accepted) {
            found = dialog.foundElement();
            byFormerName = dialog.foundByFormerName();
        }
    }
    // The dialog is gone before the properties window opens.
    if (found == 0)
        return;
    try {
        showElement(found);
        if (byFormerName && m_properties)
            m_properties->showFoundByFormerName();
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

// A change of language: the menus and the chart read anew. The element names come from the
// language's data, which the change has made ready before it installed the catalogues.
void frmmain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    translateMenus(menuBar(), staticMetaObject.className());
    m_modes->retranslate();
    m_chart->LoadElementTooltips();
}

// The window's size decides where the chart's scroll bars go.
void frmmain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_chart->applyResizeRule(frameGeometry().size());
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
    workingcopies::removeAll();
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
