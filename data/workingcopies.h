#pragma once

#include "language.h"
#include "scrambled.h"

#include <QString>

#include <vector>

// The working copies of the element data, decoded from the scrambled sources of the program
// folder: English's always ("zarth.per", "prop.per"), and those of the language in use beside them
// ("zarth-es.per", "prop-es.per"), which only its readers read (elementtext.h).
namespace velmora::workingcopies {

struct Copy {
    QString source; // scrambled, in the program folder
    QString target; // the working copy, in the data folder
};

// The element properties first, then the descriptions. Paths are taken on the calling thread;
// decode() may then run on any.
std::vector<Copy> of(language::Language language);

// Decodes each source into its copy, in order, and stops at the first failure, which removes the
// copies made.
DecodeResult decode(const std::vector<Copy> &copies);

// Makes `language` the one the readers ask for, decoding its working copies first. When they
// cannot be made, the language stays as it was and the failure comes back; the English copies are
// those the start-up made.
DecodeResult use(language::Language language);

// Removes the working copies of every language. A copy already gone is no failure.
void removeAll();

} // namespace velmora::workingcopies
