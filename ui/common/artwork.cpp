#include "artwork.h"

#include "programicon.h"

#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace velmora {
namespace {

QPixmap iconPixmap(int size) { return QPixmap::fromImage(programIconImage(size)); }

} // namespace

// Draws the icon only at the sizes the desktop asks for, when it asks.
class ProgramIconEngine final : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Drawn at the device's pixel density, so that it stays sharp on a high-dpi screen.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, iconPixmap(qCeil(qMax(rect.width(), rect.height()) * ratio)));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return iconPixmap(qMax(size.width(), size.height()));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    QIconEngine *clone() const override { return new ProgramIconEngine; }
};

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

TitlePicture::TitlePicture(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("The Periodic Table of the Elements"));
}

void TitlePicture::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("The Periodic Table of the Elements"));
}

void TitlePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QString title = tr("The Periodic Table of the Elements");
    // One measurement at a trial size gives the size that fits the box.
    // Measured once in the bold 12-point type the chart's headings have already loaded, then
    // scaled to the box.
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(12);
    const QFontMetricsF trial(f);
    const qreal scale = (width() - 4) / qMax<qreal>(trial.horizontalAdvance(title), 1);
    const int trialPixels = QFontInfo(f).pixelSize();
    f.setPixelSize(qBound(6, int(trialPixels * scale), qMax(6, height() * 2 / 3)));
    p.setFont(f);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawText(rect().translated(1, 1), Qt::AlignCenter, title);
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(rect(), Qt::AlignCenter, title);
}

} // namespace velmora
