#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QStaticText>

#include <array>

namespace velmora {

// A push button drawn in a background colour of its own, whatever the desktop theme, its caption
// in black or white, whichever reads better on that colour. A caption of several blank-separated
// words puts its last word on a second line (an element button's "26          Fe" shows 26 above
// Fe).
class ColourButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ColourButton(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ColourButton)

    QColor colour() const;
    void setColour(const QColor &colour);

    // The caption's colour; an invalid colour (the default) gives black or white, whichever reads
    // better on the face. captionColour() is the colour the caption is drawn in.
    QColor captionColour() const;
    void setCaptionColour(const QColor &colour);

    // A short mark (a letter) drawn small in the bottom right corner in the caption's colour, so that
    // what the face's colour stands for shows without the colour too; empty (the default) for none.
    QString mark() const;
    void setMark(const QString &mark);

    // Draws the bevel, the margins and the focus frame at a zoom in per cent (100 by default); the
    // caption follows the font.
    void setZoom(int percent);

    QSize sizeHint() const override;

    // While one lives, no button draws its focus frame: a picture taken of a window (a file, a
    // print) shows what the window shows, not where the keyboard happens to be.
    class PictureTaking final
    {
    public:
        PictureTaking();
        ~PictureTaking();
        Q_DISABLE_COPY_MOVE(PictureTaking)
    };

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour = Qt::lightGray;
    QColor m_caption;
    QString m_mark;
    int m_zoom = 100;
    // The caption's two lines as last laid out, and what they were laid out from.
    std::array<QStaticText, 2> m_lines;
    QString m_laidOut;
    QFont m_laidOutFont;
};

} // namespace velmora
