#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The search for an element by name, symbol or atomic number. A successful search closes the
// dialog as accepted, with the element in foundElement(); whoever opened it shows the element.
// A failed search says so and leaves the dialog open with its choice and text.
class frmfind final : public QDialog
{
    Q_OBJECT

public:
    explicit frmfind(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(frmfind)

    // Looks for the search text in field `section` (1 the name, 2 the symbol) of every element,
    // from element 1 on, ignoring case and trimming nothing; the first element that matches is
    // found. A text that matches no current name or symbol finds the element that went by it
    // before it was renamed ("Ununbium", "Uub": element 112).
    void search(qint16 section);

    // The search by atomic number: the search text as a number, taken to the nearest whole
    // number (halves to the even neighbour), from 1 to elements::Count.
    void heaven();

    // The element the search found; 0 until one is found.
    int foundElement() const;
    // True when the text found the element by the name or symbol it had before it was renamed
    // ("Ununbium", "Uub"): whoever shows the element says the name is a former one.
    bool foundByFormerName() const;

    QLabel *const lsearch;
    QWidget *const Image1;
    QComboBox *const cbseacrh;
    QLineEdit *const tsearch;
    QPushButton *const cmdsearch;
    QPushButton *const cmdcancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdsearch_Click();
    void tsearch_GotFocus();
    void showFound(int n, bool byFormerName = false);
    void notFound();

    int m_found = 0;
    bool m_byFormerName = false;
};

} // namespace velmora
