#pragma once

#include "language.h"

#include <QString>

// The readers of element data that a language changes: every window reads an element's name,
// former name, description, field display names and word values here, and nowhere else. Each read
// asks language::current() afresh, so a change of language shows at the next read.
//
// A language's data is its own working copies (ProgramFolder::file(File::Zarth, language) and
// File::Prop): made by the build from the English data with the language's words laid over it, so
// that its numbers and symbols are English's. Whatever the language's copy lacks, or leaves empty,
// comes from the English copy, and what neither holds gives the caller's default.
namespace velmora::elementtext {

// The fields a language writes in its own words: the name, the electronic configuration (its
// "(predicted)"), the discoverer, the year of discovery ("Ancient") and the former name. The
// other fields, numbers and the symbol, are read from the English data in every language.
bool isTextField(int key);

// Field `key` of element n in the current language, cut to bufferSize - 1 characters as the
// profile reader cuts.
QString value(int n, int key, const QString &defaultValue, int bufferSize);

// Element n's name; empty when no data holds one.
QString name(int n);
// Element n's former name (elements::formerSymbol() tells which elements have one); empty for the
// others.
QString formerName(int n);
// The display name of field `key` (1 to 10) from section "Info"; empty when no data holds one.
QString fieldName(int key);
// Element n's Properties and Uses text, its ten paragraphs joined (elementDescription()); the
// English text when the language's copy has none for it.
QString description(int n);

// The search by name: the element whose name is `text` in the current language or in English, or
// whose former name is, compared whole with case and accents ignored ("hierro", "HIERRO", "iron";
// "nitrogenio" finds "Nitrogênio"). The current language's names are looked at first, then the
// English names, then the former names; the first match in that order wins. A name the data lacks
// reads as "ERROR", as every search reads a missing value. 0 when nothing matches.
int findByName(const QString &text);

// What the search compares: the text with its accents dropped and its case folded. Blanks count.
QString searchKey(const QString &text);

} // namespace velmora::elementtext
