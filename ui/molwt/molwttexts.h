#pragma once

#include "molecularweight.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace velmora {

// The calculator's sentences, made from what the weighing read, in the user's language and
// numbers. Element names come from molwt::elementName only.
class MolWtTexts final
{
    Q_DECLARE_TR_FUNCTIONS(MolWtTexts)

public:
    // What the display shows: the total ("159.602"), or, when nothing could be weighed, what
    // stopped it ("No element recognised", "Unmatched bracket").
    static QString display(const molwt::Calculation &c);

    static QString readAsPrefix();
    // The start of the line that lists the `count` words not recognised.
    static QString notRecognisedPrefix(qsizetype count);
    // "… (3 more)": what a cut list says about the items it leaves out.
    static QString more(qsizetype count);

    // Why the token was not recognised, and where: "unmatched \")\" at character 4"; empty when
    // the token is simply no symbol ("Xx"). A hint follows ("now Cn").
    static QString reason(const molwt::Unrecognised &u);

    // "CO2 was read as cobalt (Co2); for carbon and oxygen, write C O2"
    static QString caseNote(const molwt::CaseNote &note, const molwt::Reader &read);

    // The warning for a token that could not be weighed.
    static QString failure(const molwt::Failure &f, const molwt::Reader &read);

    static QString elementDataUnreadable();

    // The composition table: its headings, and a row's count, subtotal and share of the total.
    static QStringList compositionHeadings();
    static QString count(const Decimal &count);
    static QString massPercent(const Decimal &subtotal, const Decimal &total);

    // A token as a sentence quotes it: a pasted formula can make one thousands of characters long.
    static QString quoted(const QString &token);
};

} // namespace velmora
