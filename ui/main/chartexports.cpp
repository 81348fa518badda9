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

void ChartExports::paintPicture(QPainter &p) const
{
    const ColourButton::PictureTaking noFocusFrame;
    m_chart.f->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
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
