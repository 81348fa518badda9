#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The desktop's "open": a seam, so that tests see what would be opened without a desktop.
namespace velmora {

// Hands a document path, a web address or a "mailto:" address to the desktop's opener
// (xdg-open), which opens it with the program the desktop associates with it; it returns at
// once. owner is the window on whose behalf it is opened, and the parent of any message.
//
// Nothing fails in silence: a document that is not there, an opener that is not installed, and an
// opener that reports a failure within OpenWatchMs (no program set up for it, a program that
// failed) each bring a warning that names what could not be opened and what the user can do.
// Later than that, the opener may be the program itself, still running, whose end is the user's
// affair: it is never ended by this program, not even when this program ends.
using DesktopOpener = std::function<void(QWidget *owner, const QString &address)>;

void openOnDesktop(QWidget *owner, const QString &address);

inline constexpr int OpenWatchMs = 10000;

// Replaces the opener; an empty opener puts the real one back. A document that is not there is
// reported before the opener is asked, whichever it is.
void setDesktopOpener(DesktopOpener opener);

// The URL handed to the desktop: an absolute path names a local file (blanks, "#" and "?" in it
// are part of the name); anything else is an address as written ("mailto:", "https:").
QUrl desktopUrl(const QString &address);

} // namespace velmora
