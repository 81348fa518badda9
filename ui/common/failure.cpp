#include "failure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

namespace velmora {

QString describeFailure(const std::exception_ptr &failure)
{
    int number = 0;
    QString description;
    try {
        std::rethrow_exception(failure);
    } catch (const std::system_error &e) {
        number = e.code().value();
        description = QString::fromStdString(e.code().message());
    } catch (const std::bad_alloc &) {
        number = ENOMEM;
        description = QString::fromLocal8Bit(std::strerror(ENOMEM));
    } catch (const std::exception &e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QCoreApplication::translate("velmora::describeFailure", "Unknown failure");
    }
    return QString::number(number) + QLatin1Char(' ') + description;
}

} // namespace velmora
