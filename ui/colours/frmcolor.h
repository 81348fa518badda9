#pragma once

#include "colourpicker.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace velmora {

class ColourButton;

// "Choose Colors": one swatch per category code (0 the background, 1 to 4 the categories). The
// swatches start from the stored colours; OK stores all five and repaints the main window that
// owns the dialog, Cancel stores nothing. Custom colours defined in the picker are offered again
// while the dialog stays open and are forgotten when it closes.
class frmColor final : public QDialog
{
    Q_OBJECT

public:
    explicit frmColor(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(frmColor)

    // The colour the user chose in the picker (0x00BBGGRR), or -1 when the picker was cancelled.
    qint64 PickColor();

    std::array<QLabel *, 5> lblclr{};
    std::array<ColourButton *, 5> clr{};
    QPushButton *const cmdOK;
    QPushButton *const cmdcancel;
    QPushButton *const cmdReset;

private:
    void Form_Load();
    void clr_Click(int index);
    void cmdOK_Click();
    void cmdReset_Click();
    void showColour(int index, const QColor &colour);

    CustomColours m_customColours{};
};

} // namespace velmora
