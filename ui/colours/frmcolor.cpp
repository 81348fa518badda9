#include "frmcolor.h"

#include "categorycolours.h"
#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "frmmain.h"
#include "preferencenotice.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace velmora {
namespace {

const char *const Names[5] = {QT_TRANSLATE_NOOP("velmora::frmColor", "Background"), QT_TRANSLATE_NOOP("velmora::frmColor", "Metals"),
                               QT_TRANSLATE_NOOP("velmora::frmColor", "Non-Metals"), QT_TRANSLATE_NOOP("velmora::frmColor", "Metalloids"),
                               QT_TRANSLATE_NOOP("velmora::frmColor", "Rare Gases")};

} // namespace

frmColor::frmColor(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , cmdOK(new QPushButton(tr("&OK"), this))
    , cmdcancel(new QPushButton(tr("&Cancel"), this))
    , cmdReset(new QPushButton(tr("&Reset"), this))
{
    setWindowTitle(tr("Choose Colors"));
    setFixedSize(twips::size(2565, 3360));

    for (int i = 0; i < 5; ++i) {
        const int top = 240 + 480 * i;
        auto *label = new QLabel(tr(Names[i]), this);
        label->move(twips::point(120, top));
        label->adjustSize();
        lblclr[size_t(i)] = label;

        auto *swatch = new ColourButton(this);
        swatch->setGeometry(twips::rect(1200, top, 495, 255));
        swatch->setToolTip(tr("Choose the colour of %1").arg(label->text()));
        clr[size_t(i)] = swatch;
        connect(swatch, &ColourButton::clicked, this, [this, i] { clr_Click(i); });
    }

    cmdOK->setGeometry(twips::rect(75, 2640, 735, 375));
    cmdcancel->setGeometry(twips::rect(915, 2640, 735, 375));
    cmdReset->setGeometry(twips::rect(1755, 2640, 735, 375));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    for (QPushButton *b : {cmdcancel, cmdReset})
        b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmColor::cmdOK_Click);
    // Cancel, Esc and the close box all end here: nothing is stored.
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdReset, &QPushButton::clicked, this, &frmColor::cmdReset_Click);

    // The rows from the top, then the buttons; the dialog opens on the first row.
    QWidget *previous = clr[0];
    for (QWidget *next : std::initializer_list<QWidget *>{clr[1], clr[2], clr[3], clr[4], cmdOK, cmdcancel, cmdReset}) {
        setTabOrder(previous, next);
        previous = next;
    }
    clr[0]->setFocus();

    Form_Load();
}

// A stored value that is no colour (edited from outside) shows its code's default, the colour
// the main window kept for it; OK then stores that default.
void frmColor::Form_Load()
{
    m_customColours.fill(0);
    for (int i = 0; i < 5; ++i) {
        const quint32 colour = categorycolours::stored(i).value_or(categorycolours::defaultColour(i));
        showColour(i, fromBgr(colour));
    }
}

// A screen reader hears the swatch's category and its colour, as the sighted user sees it.
void frmColor::showColour(int index, const QColor &colour)
{
    ColourButton *swatch = clr[size_t(index)];
    swatch->setColour(colour);
    swatch->setAccessibleName(tr("%1 colour: red %2, green %3, blue %4")
                                  .arg(tr(Names[index]))
                                  .arg(colour.red())
                                  .arg(colour.green())
                                  .arg(colour.blue()));
}

qint64 frmColor::PickColor()
{
    CustomColours custom = m_customColours;
    const std::optional<quint32> chosen = pickColour(this, custom);
    if (!chosen)
        return -1;
    m_customColours = custom;
    return qint64(*chosen & 0xFFFFFF);
}

void frmColor::clr_Click(int index)
{
    const qint64 colour = PickColor();
    if (colour != -1)
        showColour(index, fromBgr(quint32(colour)));
}

void frmColor::cmdOK_Click()
{
    bool stored = true;
    for (int i = 0; i < 5; ++i)
        stored = categorycolours::store(i, toBgr(clr[size_t(i)]->colour())) && stored;
    if (!stored)
        preferencesNotWritten(this);
    if (auto *main = qobject_cast<frmmain *>(parentWidget())) {
        main->SetColors();
        main->chart()->Frame2->update();
    }
    accept();
}

void frmColor::cmdReset_Click()
{
    for (int i = 0; i < 5; ++i)
        showColour(i, fromBgr(categorycolours::defaultColour(i)));
}

} // namespace velmora
