#include "chartexports.h"

#include "busycursor.h"
#include "colourbutton.h"
#include "dataexport.h"
#include "elementchart.h"
#include "filechooser.h"
#include "messages.h"
#include "programfolder.h"
#include "temperatureunit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double MostPicturePixels = 16e6;

} // namespace

ChartExports::ChartExports(QWidget *owner, ElementChart &chart, QAction *savePicture, QAction *exportData)
    : QObject(owner)
    , m_owner(owner)
    , m_chart(chart)
{
    connect(savePicture, &QAction::triggered, this, &ChartExports::savePicture);
    connect(exportData, &QAction::triggered, this, &ChartExports::exportData);
}

picture::Picture ChartExports::picture() const
{
    picture::Picture shot;
    shot.size = m_chart.f->size();
    shot.paint = [this](QPainter &p) { paintPicture(p); };
    shot.title = tr("The periodic chart of the elements");
    shot.dpi = m_chart.logicalDpiY();
    return shot;
}

qreal ChartExports::pictureRatio() const
{
    const QSize size = m_chart.f->size();
    const qreal screen = m_chart.devicePixelRatioF();
    const double logical = double(size.width()) * size.height();
    const qreal fits = logical > 0 ? std::sqrt(MostPicturePixels / logical) : screen;
    return std::max(screen, std::min(picture::fileRatio(&m_chart), fits));
}

// The button with the keyboard's focus is painted again by a stand-in like it in all but the focus.
// The buttons overlap by their bevels, so the stand-in keeps to the part no later sibling covers.
void ChartExports::paintPicture(QPainter &p) const
{
    QWidget *const table = m_chart.f;
    table->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    auto *focused = qobject_cast<ColourButton *>(QApplication::focusWidget());
    if (!focused || !table->isAncestorOf(focused) || !focused->isVisibleTo(table))
        return;
    QRegion uncovered(focused->rect());
    const QObjectList &siblings = focused->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(focused) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
        if (sibling && sibling->isVisibleTo(table))
            uncovered -= sibling->geometry().translated(-focused->pos());
    }
    ColourButton standIn;
    standIn.setText(focused->text());
    standIn.setFont(focused->font());
    standIn.setPalette(focused->palette());
    standIn.setColour(focused->colour());
    standIn.setCaptionColour(focused->captionColour());
    standIn.setZoom(m_chart.zoom());
    standIn.setEnabled(focused->isEnabled());
    standIn.resize(focused->size());
    const QPoint place = focused->mapTo(table, QPoint());
    p.save();
    p.setClipRegion(uncovered.translated(place), Qt::IntersectClip);
    standIn.render(&p, place, QRegion(), QWidget::DrawWindowBackground);
    p.restore();
}

void ChartExports::savePicture()
{
    picture::saveAs(m_owner, picture(), tr("Periodic chart"), pictureRatio());
}

void ChartExports::exportData()
{
    const QString start = ProgramFolder::document(plainFileName(tr("Elements")) + QStringLiteral(".csv"));
    const QString path = chooseFileToSave(m_owner, tr("Export Data"), start, {tr("CSV table (*.csv)")});
    if (path.isEmpty())
        return;
    int error = 0;
    {
        const BusyCursor busy;
        error = dataexport::save(path, TemperatureUnit::instance().unit());
    }
    if (error != 0) {
        showMessage(m_owner, MessageIcon::Warning,
                    tr("The data could not be exported to \"%1\" (%2); nothing was written there.")
                        .arg(QDir::toNativeSeparators(path), qt_error_string(error)));
    }
}

} // namespace velmora
