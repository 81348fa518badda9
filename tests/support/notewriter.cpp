// Test helper: writes notes through the profile layer, as the properties window does.
//   notewriter FILE cycle          keys 1 to 112 over and over, each value telling its own length;
//                                  prints "writing" as the first write begins
//   notewriter FILE keys PREFIX N  keys PREFIX1 to PREFIXN once each
//   notewriter FILE kill STEP      writes key 1 once, killing itself with SIGKILL at STEP of the
//                                  write (0 before the temporary file is written, 1 before its
//                                  flush, 2 before the rename, 3 before the folder's flush)
#include "atomicfile.h"
#include "profile.h"

#include <QByteArray>
#include <QString>

#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace velmora;

// A note whose text says how long it is: "<generation>:<key>:<length>:" then filler.
static QByteArray note(long generation, int key)
{
    const int filler = int((generation * 7919 + key * 104729) % 700);
    QByteArray head = QByteArray::number(qlonglong(generation)) + ':' + QByteArray::number(key) + ':';
    QByteArray body(filler, char('a' + (generation + key) % 26));
    const QByteArray length = QByteArray::number(head.size() + body.size() + 6);
    head += length.rightJustified(5, '0') + ':';
    return head + body;
}

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    // A writer that cycles never ends by itself: it goes with the test that started it, however
    // the test ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (std::strcmp(argv[2], "cycle") == 0) {
        std::fputs("writing\n", stdout);
        std::fflush(stdout);
        for (long generation = 1;; ++generation) {
            for (int key = 1; key <= 112; ++key) {
                if (!profile::writeBytes(file, "", QByteArray::number(key), QByteArrayView(note(generation, key))))
                    return 1;
            }
        }
    }
    if (std::strcmp(argv[2], "keys") == 0 && argc == 5) {
        const int n = std::atoi(argv[4]);
        for (int i = 1; i <= n; ++i) {
            if (!profile::writeBytes(file, "", QByteArray(argv[3]) + QByteArray::number(i), QByteArrayView("x")))
                return 1;
        }
        return 0;
    }
    if (std::strcmp(argv[2], "kill") == 0 && argc == 4) {
        const auto step = atomicfile::Step(std::atoi(argv[3]));
        atomicfile::setStepHook([step](atomicfile::Step at) {
            if (at == step)
                std::raise(SIGKILL);
            return 0;
        });
        // The generation follows what the file holds, so that old and new always differ.
        const long generation = profile::readBytes(file, "", "1", "0", 255).split(':').first().toLong() + 1;
        profile::writeBytes(file, "", "1", QByteArrayView(note(generation, 1)));
        return 3; // the kill did not come
    }
    return 2;
}
