/*
 * Maps the port numbers a user types to serial port locations on each system. The functions that
 * take a PortSystem and a port list do the deciding, so any system's behaviour can be exercised;
 * the wrappers at the end pass kThisSystem and the live list. On Windows the live list is the
 * registry's serial port names and a number is a COM number. Elsewhere it is the USB serial ports
 * from QSerialPortInfo, sorted, or just the port named in the environment variable, and a number
 * is a 1-based index into that list. Discovery gives a number only when exactly one port is
 * listed.
 */
#include "device/Ports.h"

#include "base/Errors.h"

#include <QCoreApplication>
#include <QSerialPortInfo>
#include <QtGlobal>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QString windowsPortName(int number)
{
    const QString name = QStringLiteral("COM%1").arg(number);
    if (number >= 1 && number <= 9)
        return name;
    // Numbers above 9 need the "\\.\" device prefix; cutting to ten characters keeps numbers up to
    // three digits whole, e.g. 12 gives "\\.\COM12".
    return (QStringLiteral("\\\\.\\") + name).left(10);
}

QStringList devicePortList(PortSystem system, const QList<SerialPortEntry> &ports,
                           const QString &override)
{
    // A port named in the environment replaces the whole list, skipping the USB and macOS filters
    // below.
    if (!override.isEmpty())
        return {override};
    QStringList list;
    for (const SerialPortEntry &port : ports) {
        // An on-board serial port (ttyS*) is never the device: it has no USB vendor.
        if (!port.hasUsbVendor)
            continue;
        if (system == PortSystem::MacOS && !port.systemLocation.startsWith(QLatin1String("/dev/cu.")))
            continue;
        list.append(port.systemLocation);
    }
    // Numbers index into this list, so sorting keeps a number naming the same port from one call
    // to the next.
    std::sort(list.begin(), list.end());
    return list;
}

int discoveredPortNumber(PortSystem system, const QStringList &list)
{
    // No port or several ports: nothing is discovered and 0 is returned.
    if (list.size() != 1)
        return 0;
    if (system != PortSystem::Windows)
        return 1;
    // Windows gives the name's COM number, e.g. "COM7" gives 7; an empty name, from a registry
    // value that could not be read, gives 0.
    return list.front().isEmpty() ? 0 : portNumberFromName(list.front());
}

QString portLocationFor(PortSystem system, int number, const QStringList &list)
{
    if (system == PortSystem::Windows)
        return windowsPortName(number);
    // A number outside 1..list size names no port and gives an empty location.
    if (number < 1 || number > list.size())
        return {};
    return list.at(number - 1);
}

int portNumberFromName(const QString &name)
{
    // Reads the digits after the three-letter prefix, e.g. "COM12" gives "12".
    return strToInt(name.mid(3));
}

QString portOpenAdvice(PortSystem system, bool refused, bool accessible)
{
    if (!refused)
        return {};
    // A refused port that the user may still access is held by another program; on Windows that is
    // the only advice given.
    if (system == PortSystem::Windows || accessible)
        return QCoreApplication::translate("Ports", "Another program is using the port: close it, then connect again.");
    if (system == PortSystem::Linux)
        //: "dialout" is the group's name and the command is typed as it is: both stay as written
        return QCoreApplication::translate("Ports", "Your user may not use the port: add it to the dialout group "
                                                    "(sudo usermod -aG dialout $USER), then log out and in again.");
    // Other systems, such as macOS, get the general advice to ask for access.
    return QCoreApplication::translate("Ports",
                                       "Your user may not use the port: ask the computer's administrator for access.");
}

QStringList systemDevicePorts()
{
    QList<SerialPortEntry> entries;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        entries.append({info.systemLocation(), info.hasVendorIdentifier()});
    // The environment variable's value, when set, becomes the whole list in devicePortList.
    return devicePortList(kThisSystem, entries, qEnvironmentVariable(kPortEnvironmentVariable));
}

namespace {
#ifdef Q_OS_WIN
// The port names listed under HKEY_LOCAL_MACHINE\hardware\devicemap\serialcomm, one per value
// (empty text for a value that cannot be read); none when the key cannot be opened.
QStringList registryPortNames()
{
    // The three keys are opened one level at a time; each handle is kept in opened so all of them
    // are closed at the end, even when a deeper level fails.
    HKEY key = HKEY_LOCAL_MACHINE;
    HKEY opened[3] = {nullptr, nullptr, nullptr};
    const wchar_t *steps[3] = {L"hardware", L"devicemap", L"serialcomm"};
    QStringList names;
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
        ok = RegOpenKeyExW(key, steps[i], 0, KEY_READ, &opened[i]) == ERROR_SUCCESS;
        if (ok)
            key = opened[i];
    }
    DWORD values = 0;
    if (ok && RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                               nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
        for (DWORD i = 0; i < values; ++i) {
            wchar_t name[256];
            DWORD nameLength = 256;
            wchar_t data[256] = {};
            // One character of the zeroed buffer is held back, so the string stays terminated even
            // when the value fills the rest.
            DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
            DWORD type = 0;
            const bool read = RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                                            reinterpret_cast<LPBYTE>(data), &dataBytes)
                                  == ERROR_SUCCESS
                              && type == REG_SZ;
            // An unreadable or non-string value still takes a place in the list, so it counts
            // toward the one-port test in discovery.
            names.append(read ? QString::fromWCharArray(data) : QString());
        }
    }
    for (HKEY k : opened) {
        if (k)
            RegCloseKey(k);
    }
    return names;
}
#endif

// The list port numbers refer to here: the registry's port names on Windows, else the device
// ports.
QStringList systemPortList()
{
#ifdef Q_OS_WIN
    return registryPortNames();
#else
    return systemDevicePorts();
#endif
}
} // namespace

int discoverPortNumber()
{
    return discoveredPortNumber(kThisSystem, systemPortList());
}

QString portLocation(int number)
{
    return portLocationFor(kThisSystem, number, systemPortList());
}

QString portNumberHint()
{
    if (kThisSystem == PortSystem::Windows)
        return {}; // the number is the COM number that Device Manager shows
    const QStringList list = systemDevicePorts();
    if (list.isEmpty())
        return QCoreApplication::translate("Ports", "No USB serial port found");
    QStringList lines;
    // Lines are numbered from 1 to match portLocationFor, e.g. "1: /dev/ttyUSB0".
    for (int i = 0; i < list.size(); ++i)
        lines.append(QStringLiteral("%1: %2").arg(i + 1).arg(list.at(i)));
    return lines.join(QLatin1Char('\n'));
}
