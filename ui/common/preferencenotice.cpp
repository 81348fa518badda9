#include "preferencenotice.h"

#include "messages.h"

#include <QCoreApplication>
#include <QSet>

namespace velmora {

bool savePreference(QWidget *parent, const prefs::Key &key, const QString &value)
{
    if (prefs::save(key, value))
        return true;
    preferencesNotWritten(parent);
    return false;
}

void preferencesNotWritten(QWidget *parent)
{
    // Once per preferences file: one run has one, and a test that makes another starts afresh.
    static QSet<QString> told;
    const QString file = prefs::fileName();
    if (told.contains(file))
        return;
    told.insert(file);
    showMessage(parent, MessageIcon::Warning,
                QCoreApplication::translate("velmora::savePreference",
                                            "Velmora cannot write its preferences file \"%1\". Your "
                                            "choices hold until Velmora ends, but the next start will "
                                            "not remember them.")
                    .arg(file));
}

} // namespace velmora
