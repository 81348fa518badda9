#pragma once

#include "molecularweight.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The molecular weight calculator: a modeless tool window that weighs a formula typed as element
// symbols with counts ("Cu S O4"), or written without blanks ("CuSO4*5H2O"). While it is open, the main window's element buttons type their
// symbols into the formula instead of opening the properties window. Destroyed when closed.
class frmmolwt final : public QDialog
{
    Q_OBJECT

public:
    explicit frmmolwt(QWidget *parent = nullptr);
    ~frmmolwt() override;
    Q_DISABLE_COPY_MOVE(frmmolwt)

    // True from the window's creation until it closes, whichever way it is closed.
    bool IsMolWtOpen = false;

    // Types an element's symbol and one blank at the end of the formula, puts the caret after
    // them and brings the calculator to the front with the formula focused. A symbol that would
    // take the formula past its 32,767 characters is refused with a beep; the formula stays.
    void appendSymbol(const QString &symbol);

    // The element data the calculator weighs with: the working copy, unless a test puts other
    // data in its place.
    void setElementData(molwt::Reader read);

    QLabel *const Label1;
    QLineEdit *const Text1;
    QLabel *const lblMolwt;
    QLabel *const lblDisplay;
    // Under the total: the tokens the calculation did not recognise, cut to two lines; the whole
    // list is the label's accessible description, and its tooltip as far as a screen holds it.
    QLabel *const lblNotRecognised;
    QPushButton *const cmdcalculate;
    QPushButton *const cmdclose;
    QPushButton *const cmdguidelines;

    // The text the Guidelines button shows.
    static QString guidelines();

    void done(int result) override;

private:
    void cmdcalculate_Click();
    void cmdguidelines_Click();
    void setDisplay(const QString &text);
    void setNotRecognised(const QStringList &tokens);

    molwt::Reader m_read;
};

} // namespace velmora
