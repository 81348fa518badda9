#pragma once

#include "molecularweight.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora {

// The molecular weight calculator: a modeless tool window that weighs a formula typed as element
// symbols with counts ("Cu S O4"), or written without blanks ("CuSO4.5H2O"), and shows how it read
// it. While it is open, the main window's element buttons type their symbols into the formula
// instead of opening the properties window. Destroyed when closed.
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
    // Under the total, each shown only when it has something to say, and each cut to a few
    // lines with the number left out; the whole text is the line's accessible description:
    // how the formula was read ("Read as: Cu S O4 · 5 H2 O"),
    QLabel *const lblReadAs;
    // the tokens read as a symbol only because case was ignored, that read otherwise in proper
    // case ("CO2" is cobalt twice, not C O2),
    QLabel *const lblCaseNotes;
    // and the tokens not recognised, with what is wrong with each and where.
    QLabel *const lblNotRecognised;
    // Each element's symbol, name, count, subtotal and share of the weight.
    QTableWidget *const tblComposition;
    QPushButton *const cmdcalculate;
    QPushButton *const cmdclose;
    QPushButton *const cmdguidelines;

    // The text the Guidelines button shows.
    static QString guidelines();

    void done(int result) override;

private:
    void cmdcalculate_Click();
    void cmdguidelines_Click();
    void showReading(const molwt::Calculation &result);
    void fillComposition(const molwt::Calculation &result);
    void setDisplay(const QString &text);
    void placeDisplay();
    void layOut();
    int placeTop(int width);

    molwt::Reader m_read;
    // The lines under the total, as items: shown as many as fit, the rest counted.
    // An item is its head, cut when long (a token), and its tail, never cut (a reason).
    struct Lines
    {
        QString prefix;
        QStringList heads;
        QStringList tails;
        QString separator;
        int lines = 2; // at most, unless one item alone needs more
    };
    Lines m_readAs;
    Lines m_caseNotes;
    Lines m_notRecognised;
};

} // namespace velmora
