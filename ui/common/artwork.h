#pragma once

#include <QIcon>
#include <QWidget>

namespace velmora {

// The program's icon, drawn by the program itself at every size asked for.
QIcon programIcon();

// The title picture above the chart, "The Periodic Table of the Elements", drawn to fit its box.
class TitlePicture final : public QWidget
{
    Q_OBJECT

public:
    explicit TitlePicture(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TitlePicture)

protected:
    void paintEvent(QPaintEvent *event) override;
    // A change of language: the name a screen reader says anew (the title is painted in it).
    void changeEvent(QEvent *event) override;
};

} // namespace velmora
