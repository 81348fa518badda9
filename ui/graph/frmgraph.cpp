#include "frmgraph.h"

#include "colours.h"
#include "elements.h"
#include "messages.h"
#include "preferences.h"
#include "twips.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace velmora {
namespace {

constexpr quint32 ShapeColour = 0x00000080;
constexpr quint32 AxisColour = 0x00000000;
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

QLineF toPixels(const graph::Line &l)
{
    constexpr double px = twips::PerPixel;
    return {l.x1 / px, l.y1 / px, l.x2 / px, l.y2 / px};
}

} // namespace

frmgraph::frmgraph(QWidget *parent)
    : QDialog(parent)
    , cmby(new QComboBox(this))
    , lblMsg(makeLabel(QStringLiteral("Select a field to plot a graph"), 0x000000, 0xFFFFFF, this))
    , lblx(makeLabel(QStringLiteral("Atomic Number"), 0xFFFFFF, 0x000000, this))
    , lbly(makeLabel(QStringLiteral(" "), 0x000000, 0xFFFFFF, this))
    , mnuhideun(new QMenu(QStringLiteral("Hide"), this))
{
    // Maximised by design, so the maximise button is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Velmora Graphs"));
    setWindowIcon(graphIcon());
    setBackground(this, fromBgr(0xFFFFFF));
    setMouseTracking(true);

    cmby->setEditable(false);
    cmby->setAccessibleName(QStringLiteral("Field to plot"));
    cmby->setAttribute(Qt::WA_NoMousePropagation);
    cmby->setGeometry(QRect(twips::point(5640, 0), QSize(twips::toPixels(1935), cmby->sizeHint().height())));
    lblMsg->move(twips::point(3480, 120));
    lbly->move(twips::point(graph::GraphPlot::LblyLeft, graph::GraphPlot::LblyTop));
    lblx->hide();

    buildMenu();
    connect(cmby, &QComboBox::activated, this, &frmgraph::cmby_Click);
    cmby->installEventFilter(new KeyboardPopup(mnuhideun, this));

    resize(twips::size(8490, 5595));
    setWindowState(Qt::WindowMaximized);
    Form_Load();
}

frmgraph::~frmgraph() = default;

void frmgraph::buildMenu()
{
    mnuhide = mnuhideun->addAction(QStringLiteral("&Hide Form components"));
    mnunhide = mnuhideun->addAction(QStringLiteral("&Unhide Form Components"));
    mnunhide->setVisible(false);
    mnuClear = mnuhideun->addAction(QStringLiteral("&Clear"));
    mnuGraphType = mnuhideun->addMenu(QStringLiteral("&Graph Type"));
    mnuLineGraph = mnuGraphType->addAction(QStringLiteral("&Line Graph"));
    mnuBarGraph = mnuGraphType->addAction(QStringLiteral("&Bar Graph"));
    for (QAction *item : {mnuLineGraph, mnuBarGraph})
        item->setCheckable(true);

    connect(mnuhide, &QAction::triggered, this, &frmgraph::mnuhide_Click);
    connect(mnunhide, &QAction::triggered, this, &frmgraph::mnunhide_Click);
    connect(mnuClear, &QAction::triggered, this, &frmgraph::mnuClear_Click);
    connect(mnuLineGraph, &QAction::triggered, this, &frmgraph::mnuLineGraph_Click);
    connect(mnuBarGraph, &QAction::triggered, this, &frmgraph::mnuBarGraph_Click);
}

void frmgraph::Form_Load()
{
    for (int key = 1; key <= 10; ++key) {
        if (key == elements::Name || key == elements::Symbol || key == elements::Configuration)
            continue;
        cmby->addItem(elements::read(QStringLiteral("Info"), key, QString(), 255));
    }
    cmby->setCurrentIndex(-1);
}

int frmgraph::outerWidth() const { return twips::fromPixels(frameGeometry().width()); }

int frmgraph::outerHeight() const { return twips::fromPixels(frameGeometry().height()); }

void frmgraph::FindMaxY() { m_plot.FindMaxY(cmby->currentText()); }

void frmgraph::LineGraph()
{
    m_plot.LineGraph(cmby->currentText(), twips::fromPixels(lblx->width()));
    syncLabels();
    update();
}

void frmgraph::BarGraph()
{
    m_plot.BarGraph(cmby->currentText());
    syncLabels();
    update();
}

void frmgraph::syncLabels()
{
    const graph::LabelPlace &place = m_plot.lblx();
    lblx->move(twips::toPixels(place.left), twips::toPixels(place.top));
    lblx->setVisible(place.visible);
    lbly->setVisible(m_plot.lblyVisible());
}

void frmgraph::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_plot.placeAxes(outerWidth(), outerHeight());
    lbly->setText(cmby->currentText());
    lbly->adjustSize();
    update();
}

void frmgraph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const auto draw = [&p](const graph::Line &l, quint32 colour) {
        if (!l.visible)
            return;
        p.setPen(QPen(fromBgr(colour), l.width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(toPixels(l));
    };
    draw(m_plot.xaxis(), AxisColour);
    draw(m_plot.yaxis(), AxisColour);
    // l(0) belongs to the set but never shows a value.
    for (int n = 1; n < graph::GraphPlot::ShapeCount; ++n)
        draw(m_plot.l(n), ShapeColour);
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

void frmgraph::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position() * twips::PerPixel;
    if (const std::optional<QString> text = m_plot.readout(at.x(), at.y(), cmby->currentText()))
        setWindowTitle(*text);
    QDialog::mouseMoveEvent(event);
}

void frmgraph::cmby_Click()
{
    if (cmby->currentText().isEmpty()) {
        showMessage(this, MessageIcon::Warning,
                    QStringLiteral("You have not chosen a field to plot the graph!. Please choose one."));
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
    update();
}

void frmgraph::mnuLineGraph_Click()
{
    prefs::save(prefs::GraphType, QStringLiteral("Line"));
    cmby_Click();
    mnuLineGraph->setChecked(true);
    mnuBarGraph->setChecked(false);
}

void frmgraph::mnuBarGraph_Click()
{
    prefs::save(prefs::GraphType, QStringLiteral("Bar"));
    cmby_Click();
    mnuBarGraph->setChecked(true);
    mnuLineGraph->setChecked(false);
}

} // namespace velmora
