#pragma once

#include <QDoubleSpinBox>
#include <QWidget>

class QLabel;
class QSlider;

// The parts the legends of the trends are made of, drawn on the legend frame's dark face at the
// chart's zoom: their fonts are the table's, so they grow and shrink with it.
namespace velmora::legendparts {

// A label in the frame's caption colour on the frame's face.
QLabel *label(const QString &text, QWidget *parent);

// The size a label's text needs in its font (a mnemonic's "&" takes no room).
QSize textSize(const QLabel *label);

// Design twips to pixels at the zoom.
int px(int twips, int percent);

// A square of colour with a white edge and, optionally, a letter in black or white, whichever
// reads better on it: what an element button of that colour shows.
class Swatch final : public QWidget
{
    Q_OBJECT

public:
    explicit Swatch(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(Swatch)

    void setColours(const QColor &face, const QColor &letter = QColor());
    void setLetter(const QString &letter);
    QColor face() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_face;
    QColor m_letterColour;
    QString m_letter;
};

// The viridis map from left (lowest) to right (highest), with a white edge.
class ColourRamp final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A spin box that takes "." as the decimal point in every language, besides the language's own.
class NumberSpinBox final : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;

private:
    QString withLocalePoint(QString text) const;
};

// A caption, a slider and a spin box beside it that show one value: the slider in whole steps,
// the spin box with its decimals. The arrow keys move the slider a step, Page Up and Page Down a
// page, Home and End to the ends; a value typed into the spin box moves the slider with it.
class ValueSlider final : public QWidget
{
    Q_OBJECT

public:
    // The caption with its mnemonic ("Te&mperature:"); screen readers hear it without the
    // mnemonic and the colon as the name of both controls.
    ValueSlider(const QString &caption, QWidget *parent);
    Q_DISABLE_COPY_MOVE(ValueSlider)

    QLabel *const caption;
    QSlider *const slider;
    NumberSpinBox *const spinBox;

    // The range and the way the value is shown; the value is held within the range. Sends no
    // valueChanged.
    void setRange(double lowest, double highest, int decimals, const QString &suffix, int pageStep);
    double value() const;
    // Sends no valueChanged.
    void setValue(double value);
    // The caption as for the constructor, with the controls' names.
    void setCaption(const QString &captionText);

    // Lays out the three at the zoom from the top left corner, all on one line as high as the
    // tallest; returns the size they take.
    QSize place(int percent);

Q_SIGNALS:
    // A value the user chose, from either control.
    void valueChanged(double value);

private:
    void fromSlider(int value);
    void fromSpinBox(double value);
};

} // namespace velmora::legendparts
