#include "frmabout.h"

#include "artwork.h"
#include "buildinfo.h"
#include "clickablelabel.h"
#include "colours.h"
#include "desktopopener.h"
#include "frmmain.h"
#include "numbers.h"
#include "twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace velmora {
namespace {

constexpr quint32 Background = 0x00FFC0C0;
constexpr quint32 CreditColour = 0x00000080;
constexpr quint32 LinkColour = 0x00FF0000;
constexpr quint32 DiscColour = 0x000000FF;
constexpr quint32 OkTextColour = 0x00C0FFFF;

// The shape `s`: a circle of 495 twips centred in its box at (2468, 3450), 735 x 495.
constexpr double DiscCentreX = 2468 + 735 / 2.0;
constexpr double DiscCentreY = 3450 + 495 / 2.0;
constexpr double DiscDiameter = 495;

QFont sized(QFont font, qreal points, bool bold = false, bool underline = false)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void colourText(QWidget *label, quint32 bgr) { setForeground(label, fromBgr(bgr)); }

// A flag of our own in the chart's category colours; which country it stands for is a build
// setting, shown as its tooltip. Drawn in the screen's own pixels, so that it stays sharp on a
// high-dpi screen.
QPixmap flagPicture(int size, qreal pixelRatio)
{
    QPixmap pm(QSize(size, size) * pixelRatio);
    pm.setDevicePixelRatio(pixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const int pole = qMax(1, size / 16);
    p.fillRect(QRect(size / 8, size / 8, pole, size * 3 / 4), QColor(0x40, 0x40, 0x40));
    const QRect cloth(size / 8 + pole, size / 8, size * 3 / 4 - pole, size / 2);
    const quint32 stripes[] = {0x00FFFFC0, 0x0080FF80, 0x0080C0FF, 0x008080FF};
    for (int i = 0; i < 4; ++i) {
        const int top = cloth.top() + cloth.height() * i / 4;
        const int bottom = cloth.top() + cloth.height() * (i + 1) / 4;
        p.fillRect(QRect(cloth.left(), top, cloth.width(), bottom - top), fromBgr(stripes[i]));
    }
    p.setPen(QPen(fromBgr(CreditColour), 1));
    p.drawRect(QRectF(cloth).adjusted(0.5, 0.5, -0.5, -0.5));
    return pm;
}

} // namespace

QString versionText(int major, int minor, int revision)
{
    return frmAbout::tr("Version %1.%2%3").arg(major).arg(minor).arg(revision);
}

QRect ellipseBounds(int widthTwips, int heightTwips, double twipsPerPixelX, double twipsPerPixelY)
{
    const int width = int(numbers::roundHalfEven(widthTwips / twipsPerPixelX));
    const int height = int(numbers::roundHalfEven(heightTwips / twipsPerPixelY));
    return {0, 0, width, height};
}

void MakeEllipticWindow(QWidget *window)
{
    const QRect bounds = ellipseBounds(twips::fromPixels(window->width()),
                                       twips::fromPixels(window->height()), twips::PerPixel,
                                       twips::PerPixel);
    window->setMask(QRegion(bounds, QRegion::Ellipse));
}

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , Image1(new TitlePicture(this))
    , lappver(new QLabel(this))
    , imgicon(new QLabel(this))
    , imgflag(new QLabel(this))
    , ldevinfo(new QLabel(tr("Developer: %1").arg(buildinfo::developer()), this))
    , lblTranslation(new QLabel(tr("Translation into Espanõl and Português by:"), this))
    , lblTranslator(new ClickableLabel(buildinfo::translator(), this))
    , lemail(new ClickableLabel(tr("E-Mail: %1").arg(buildinfo::contactMail()), this))
    , lwebsite(new ClickableLabel(tr("Website: %1").arg(buildinfo::website()), this))
    , cmdclose(new ClickableLabel(tr("OK"), this, ClickableLabel::Kind::Button))
{
    setWindowTitle(tr("About Velmora"));
    setFixedSize(twips::size(6135, 4500));
    // The window draws its own ellipse on a see-through window: where the platform cannot cut the
    // window to its mask (Wayland clips only the input to it), the corners stay undrawn.
    setAttribute(Qt::WA_TranslucentBackground);
    setBackground(this, fromBgr(Background));
    setAutoFillBackground(false);

    Image1->setGeometry(twips::rect(1455, 555, 3135, 420));
    imgicon->setGeometry(twips::rect(855, 1275, 480, 480));
    imgicon->setPixmap(programIcon().pixmap(imgicon->size()));
    imgflag->setGeometry(twips::rect(4455, 1275, 480, 480));
    imgflag->setPixmap(flagPicture(imgflag->width(), devicePixelRatioF()));
    imgflag->setToolTip(buildinfo::flagTooltip());
    imgicon->setAccessibleName(tr("Velmora icon"));
    imgflag->setAccessibleName(tr("Flag: %1").arg(buildinfo::flagTooltip()));

    const QFont credit = sized(font(), 9.75);
    const QFont link = sized(font(), 9.75, false, true);
    const std::pair<QLabel *, QPoint> placed[] = {
        {lappver, {1455, 1155}},      {ldevinfo, {1455, 1515}}, {lblTranslator, {2520, 2400}},
        {lemail, {1455, 2715}},       {lwebsite, {1455, 3075}},
    };
    for (const auto &[label, at] : placed) {
        label->setFont(label == lappver || label == ldevinfo ? credit : link);
        colourText(label, label == lappver || label == ldevinfo ? CreditColour : LinkColour);
        label->move(twips::point(at.x(), at.y()));
    }
    lblTranslation->setFont(credit);
    colourText(lblTranslation, CreditColour);
    lblTranslation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTranslation->setGeometry(twips::rect(1440, 2160, 3855, 240));

    cmdclose->setFont(sized(font(), 12, true));
    cmdclose->setAlignment(Qt::AlignCenter);
    cmdclose->setGeometry(twips::rect(2648, 3555, 375, 300));
    colourText(cmdclose, OkTextColour);
    setBackground(cmdclose, fromBgr(DiscColour));
    cmdclose->setAccessibleName(tr("OK"));

    connect(lwebsite, &ClickableLabel::clicked, this, [this] { openLink(buildinfo::website()); });
    connect(lemail, &ClickableLabel::clicked, this,
            [this] { openLink(QStringLiteral("mailto:") + buildinfo::contactMail()); });
    connect(lblTranslator, &ClickableLabel::clicked, this,
            [this] { openLink(QStringLiteral("mailto:") + buildinfo::translatorMail()); });
    connect(cmdclose, &ClickableLabel::clicked, this, &QDialog::accept);

    Form_Load();
    for (QLabel *label : {lappver, ldevinfo, static_cast<QLabel *>(lblTranslator),
                          static_cast<QLabel *>(lemail), static_cast<QLabel *>(lwebsite)})
        label->adjustSize();
    setTabOrder(cmdclose, lblTranslator);
    setTabOrder(lblTranslator, lemail);
    setTabOrder(lemail, lwebsite);
    cmdclose->setFocus();

    if (parent) {
        QRect frame = geometry();
        frame.moveCenter(parent->window()->frameGeometry().center());
        move(frame.topLeft());
    }
}

void frmAbout::Form_Load()
{
    MakeEllipticWindow(this);
    lappver->setText(versionText(buildinfo::VersionMajor, buildinfo::VersionMinor,
                                 buildinfo::VersionPatch));
}

// Links open on behalf of the main window, which outlives this one.
void frmAbout::openLink(const QString &address)
{
    if (auto *main = qobject_cast<frmmain *>(parentWidget()))
        main->hyperlink(address);
    else
        openOnDesktop(parentWidget(), address);
}

void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The ellipse is the mask itself, filled whole: an edge drawn with partial cover would show
    // dark where an X server without a compositor ignores its transparency.
    p.setClipRegion(mask());
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fromBgr(DiscColour));
    const double r = DiscDiameter / 2 / twips::PerPixel;
    p.drawEllipse(QPointF(DiscCentreX / twips::PerPixel, DiscCentreY / twips::PerPixel), r, r);
}

// Without a caption bar there is no close box: Esc and Enter close the window like "OK".
void frmAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
