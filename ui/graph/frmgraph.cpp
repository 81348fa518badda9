#include "frmgraph.h"

#include "busycursor.h"
#include "colours.h"
#include "elements.h"
#include "elementtext.h"
#include "messages.h"
#include "preferencenotice.h"
#include "printer.h"
#include "temperatureunit.h"
#include "twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QShortcut>

namespace velmora {
namespace {

constexpr quint32 ShapeColour = 0x00000080;
// Pop-up menus open this far left of and above the pointer.
constexpr int PopupOffset = 200;

// A small bar chart on white: the window's own icon, distinct from the main window's.
QIcon makeGraphIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::white);
        QPainter p(&pixmap);
        const double u = size / 16.0;
        p.fillRect(QRectF(2 * u, 1 * u, 1 * u, 13 * u), Qt::black);
        p.fillRect(QRectF(2 * u, 13 * u, 13 * u, 1 * u), Qt::black);
        const double heights[] = {5, 9, 7, 11};
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF((4 + 3 * i) * u, (13 - heights[i]) * u, 2 * u, heights[i] * u),
                       fromBgr(ShapeColour));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Made once for the run: the window system keeps the icon's pictures in the pixmap cache under the
// icon's own key, so a new icon at every opening would leave its pictures there each time.
const QIcon &graphIcon()
{
    static const QIcon icon = makeGraphIcon();
    return icon;
}

QLabel *makeLabel(const QString &text, quint32 foreground, quint32 background, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    setForeground(label, fromBgr(foreground));
    setBackground(label, fromBgr(background));
    // Labels are controls, not the drawing surface: a right click on one is not passed on to the
    // window's pop-up.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->adjustSize();
    return label;
}

// The list keeps right clicks to itself, but the menu key (or Shift+F10) on it, the window's
// only control that takes the focus, must still reach the pop-up menu.
class KeyboardPopup final : public QObject
{
public:
    KeyboardPopup(QMenu *menu, QObject *parent)
        : QObject(parent)
        , m_menu(menu)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        const auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() != QContextMenuEvent::Keyboard)
            return false;
        m_menu->popup(request->globalPos());
        return true;
    }

private:
    QMenu *m_menu;
};

} // namespace

frmgraph::frmgraph(QWidget *parent)
    : QDialog(parent)
    , cmby(new QComboBox(this))
    , lblMsg(makeLabel(tr("Select a field to plot a graph"), 0x000000, 0xFFFFFF, this))
    , lblx(makeLabel(tr("Atomic Number"), 0xFFFFFF, 0x000000, this))
    , lbly(makeLabel(QStringLiteral(" "), 0x000000, 0xFFFFFF, this))
    , mnuhideun(new QMenu(tr("Hide"), this))
    , m_view(new GraphView(m_plot, [this] { return cmby->currentText(); }, this))
{
    // Maximised by design, so the maximise button is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Velmora Graphs"));
    setWindowIcon(graphIcon());
    setBackground(this, fromBgr(0xFFFFFF));
    // The surface lies beneath the controls, and comes after the field list in the Tab order.
    m_view->lower();
    setTabOrder(cmby, m_view);
    connect(m_view, &GraphView::readout, this, &frmgraph::showReadout);

    cmby->setEditable(false);
    cmby->setAccessibleName(tr("Field to plot"));
    cmby->setAttribute(Qt::WA_NoMousePropagation);
    cmby->setGeometry(QRect(twips::point(5640, 0), QSize(twips::toPixels(1935), cmby->sizeHint().height())));
    lblMsg->move(twips::point(3480, 120));
    // A longer message (another language's) ends before the list instead of running under it.
    lblMsg->adjustSize();
    const int room = cmby->x() - twips::toPixels(120);
    if (lblMsg->geometry().right() > room)
        lblMsg->move(qMax(0, room - lblMsg->width()), lblMsg->y());
    lbly->move(twips::point(graph::GraphPlot::LblyLeft, graph::GraphPlot::LblyTop));
    lblx->hide();

    buildMenu();
    connect(cmby, &QComboBox::activated, this, &frmgraph::cmby_Click);
    cmby->installEventFilter(new KeyboardPopup(mnuhideun, this));
    // Shift+F10 asks for the pop-up menu as the menu key does, where the focus is.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this,
            &frmgraph::popupAtFocus);

    measureText();
    m_plot.setTemperatureUnit(TemperatureUnit::instance().unit());
    connect(&TemperatureUnit::instance(), &TemperatureUnit::changed, this, &frmgraph::temperatureUnitChanged);

    resize(twips::size(8490, 5595));
    setWindowState(Qt::WindowMaximized);
    Form_Load();
}

frmgraph::~frmgraph() = default;

void frmgraph::buildMenu()
{
    mnuhide = mnuhideun->addAction(tr("&Hide Form components"));
    mnunhide = mnuhideun->addAction(tr("&Unhide Form Components"));
    mnunhide->setVisible(false);
    mnuClear = mnuhideun->addAction(tr("&Clear"));
    mnuGraphType = mnuhideun->addMenu(tr("&Graph Type"));
    mnuLineGraph = mnuGraphType->addAction(tr("&Line Graph"));
    mnuBarGraph = mnuGraphType->addAction(tr("&Bar Graph"));
    for (QAction *item : {mnuLineGraph, mnuBarGraph})
        item->setCheckable(true);
    mnuhideun->addSeparator();
    mnuCopyPicture = mnuhideun->addAction(tr("C&opy Picture"));
    mnuSavePicture = mnuhideun->addAction(tr("&Save Picture..."));
    mnuPrint = mnuhideun->addAction(tr("&Print..."));
    // Without a graph there is no picture to take out.
    connect(mnuhideun, &QMenu::aboutToShow, this, [this] {
        for (QAction *item : {mnuCopyPicture, mnuSavePicture, mnuPrint})
            item->setEnabled(m_plot.graphDrawn());
    });

    connect(mnuhide, &QAction::triggered, this, &frmgraph::mnuhide_Click);
    connect(mnunhide, &QAction::triggered, this, &frmgraph::mnunhide_Click);
    connect(mnuClear, &QAction::triggered, this, &frmgraph::mnuClear_Click);
    connect(mnuLineGraph, &QAction::triggered, this, &frmgraph::mnuLineGraph_Click);
    connect(mnuBarGraph, &QAction::triggered, this, &frmgraph::mnuBarGraph_Click);
    connect(mnuCopyPicture, &QAction::triggered, this, &frmgraph::mnuCopyPicture_Click);
    connect(mnuSavePicture, &QAction::triggered, this, &frmgraph::mnuSavePicture_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmgraph::mnuPrint_Click);
}

void frmgraph::Form_Load()
{
    for (int key = 1; key <= 10; ++key) {
        if (key == elements::Name || key == elements::Symbol || key == elements::Configuration)
            continue;
        cmby->addItem(elementtext::fieldName(key));
    }
    cmby->setCurrentIndex(-1);
}

int frmgraph::outerWidth() const { return twips::fromPixels(frameGeometry().width()); }

int frmgraph::outerHeight() const { return twips::fromPixels(frameGeometry().height()); }

void frmgraph::FindMaxY() { m_plot.FindMaxY(cmby->currentText()); }

// The scales are laid out for the window's own text, the labels' included.
void frmgraph::measureText()
{
    const QFontMetrics metrics(font());
    graph::TextMetrics text;
    text.height = twips::fromPixels(qMax(metrics.height(), lblx->sizeHint().height()));
    text.width = [metrics](const QString &t) { return twips::fromPixels(metrics.horizontalAdvance(t)); };
    m_plot.setTextMetrics(text);
}

void frmgraph::LineGraph()
{
    m_plot.LineGraph(cmby->currentText(), twips::fromPixels(lblx->width()));
    syncLabels();
}

void frmgraph::BarGraph()
{
    m_plot.BarGraph(cmby->currentText(), twips::fromPixels(lblx->width()));
    syncLabels();
}

void frmgraph::syncLabels()
{
    const graph::LabelPlace &place = m_plot.lblx();
    lblx->move(twips::toPixels(place.left), twips::toPixels(place.top));
    lblx->setVisible(place.visible);
    lbly->setText(axisCaption());
    lbly->adjustSize();
    lbly->setVisible(m_plot.lblyVisible());
    m_view->graphChanged();
}

void frmgraph::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_view->setGeometry(rect());
    m_plot.placeAxes(outerWidth(), outerHeight(), twips::fromPixels(width()), twips::fromPixels(height()));
    lbly->setText(axisCaption());
    lbly->adjustSize();
    m_view->update();
}

void frmgraph::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        showPopup(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

// The pop-up also opens from the keyboard (the menu key or Shift+F10), where the focus is.
void frmgraph::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        mnuhideun->popup(event->globalPos());
    event->accept();
}

void frmgraph::showPopup(const QPoint &clientPixels)
{
    const QPoint corner(twips::toPixels(twips::fromPixels(clientPixels.x()) - PopupOffset),
                        twips::toPixels(twips::fromPixels(clientPixels.y()) - PopupOffset));
    mnuhideun->popup(mapToGlobal(corner));
}

void frmgraph::popupAtFocus()
{
    QWidget *target = focusWidget() ? focusWidget() : this;
    const QPoint centre = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &request);
}

void frmgraph::cmby_Click()
{
    if (cmby->currentText().isEmpty()) {
        showMessage(this, MessageIcon::Warning, tr("You have not chosen a field to plot the graph!. Please choose one."));
        return;
    }
    if (prefs::get(prefs::GraphType).compare(QLatin1StringView("Line"), Qt::CaseInsensitive) == 0)
        LineGraph();
    else
        BarGraph();
}

void frmgraph::mnuhide_Click()
{
    cmby->hide();
    lblMsg->hide();
    mnunhide->setVisible(true);
    mnuhide->setVisible(false);
}

void frmgraph::mnunhide_Click()
{
    cmby->show();
    lblMsg->show();
    mnuhide->setVisible(true);
    mnunhide->setVisible(false);
}

void frmgraph::mnuClear_Click()
{
    m_plot.Clear();
    syncLabels();
}

void frmgraph::mnuLineGraph_Click()
{
    savePreference(this, prefs::GraphType, QStringLiteral("Line"));
    cmby_Click();
    mnuLineGraph->setChecked(true);
    mnuBarGraph->setChecked(false);
}

void frmgraph::mnuBarGraph_Click()
{
    savePreference(this, prefs::GraphType, QStringLiteral("Bar"));
    cmby_Click();
    mnuBarGraph->setChecked(true);
    mnuLineGraph->setChecked(false);
}

QString frmgraph::axisCaption() const
{
    return graph::GraphPlot::axisCaption(cmby->currentText(), m_plot.temperatureUnit());
}

// A graph on screen is drawn anew in the new unit, its scale and caption with it.
void frmgraph::temperatureUnitChanged(temperature::Unit unit)
{
    m_plot.setTemperatureUnit(unit);
    if (m_plot.graphDrawn()) {
        cmby_Click();
        return;
    }
    lbly->setText(axisCaption());
    lbly->adjustSize();
}

void frmgraph::showReadout(const QString &text) { setWindowTitle(text.isEmpty() ? tr("Velmora Graphs") : text); }

picture::Picture frmgraph::picture() const
{
    picture::Picture shot;
    shot.size = m_view->size();
    shot.paint = [this](QPainter &p) { paintPicture(p); };
    shot.title = axisCaption();
    shot.dpi = logicalDpiY();
    return shot;
}

void frmgraph::paintPicture(QPainter &p) const
{
    m_view->paintGraph(p);
    for (QLabel *caption : {lbly, lblx}) {
        if (!caption->isHidden())
            caption->render(&p, caption->pos(), QRegion(), QWidget::DrawWindowBackground);
    }
}

void frmgraph::mnuCopyPicture_Click()
{
    if (m_plot.graphDrawn())
        picture::copy(this, picture());
}

void frmgraph::mnuSavePicture_Click()
{
    if (m_plot.graphDrawn())
        picture::saveAs(this, picture(), cmby->currentText());
}

// With a printer the print dialog comes first; where none is set up the graph can go to a PDF
// file instead.
void frmgraph::mnuPrint_Click()
{
    if (!m_plot.graphDrawn())
        return;
    const QImage image = picture::toImage(picture(), picture::fileRatio(this));
    const QString title = axisCaption();
    const std::unique_ptr<QPrinter> printer = defaultPrinter();
    if (!printer) {
        printToPdfFile(this, image, cmby->currentText() + QStringLiteral(".pdf"), title);
        return;
    }
    if (!askToPrint(this, *printer))
        return;
    PrintOutcome outcome;
    {
        const BusyCursor busy;
        outcome = printImage(*printer, image, title);
    }
    if (outcome != PrintOutcome::Printed)
        showMessage(this, MessageIcon::Warning, tr("The graph could not be printed: %1.").arg(describe(outcome)));
}

} // namespace velmora
