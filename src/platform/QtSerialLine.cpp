#include "platform/QtSerialLine.h"

#include <QSerialPort>
#include <QStringList>

QMap<int, QString> ComPortDevices(const QString& overrides) {
    QMap<int, QString> devices;
    for (int n = 1; n <= 16; ++n) {
        if (n <= 4)
            devices[n] = QStringLiteral("/dev/ttyS%1").arg(n - 1);
        else if (n <= 10)
            devices[n] = QStringLiteral("/dev/ttyACM%1").arg(n - 5);
        else
            devices[n] = QStringLiteral("/dev/ttyUSB%1").arg(n - 11);
    }
    for (const QString& entry : overrides.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        bool ok = false;
        const int n = entry.left(eq).trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 16) continue;
        devices[n] = entry.mid(eq + 1).trimmed();
    }
    return devices;
}

namespace {
// The errors of a line that no longer carries bytes: the device went away or refuses them.
bool lineFails(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError || error == QSerialPort::WriteError ||
           error == QSerialPort::ReadError;
}
} // namespace

QtSerialLine::QtSerialLine(QMap<int, QString> devices)
    : m_devices(std::move(devices)), m_port(new QSerialPort(this)) {
    connect(m_port, &QSerialPort::readyRead, this, &SerialLine::readyRead);
    connect(m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { portError(int(error)); });
}

void QtSerialLine::portError(int error) {
    if (!lineFails(QSerialPort::SerialPortError(error)) || m_failurePending || !m_port->isOpen()) return;
    // The port tells its error from inside its own reading or writing, which goes on retrying
    // the bytes it holds: the line is closed once the port has returned, and the failure told.
    m_failurePending = true;
    QMetaObject::invokeMethod(
        this,
        [this, opening = m_opening] {
            m_failurePending = false;
            if (opening != m_opening || !m_port->isOpen()) return;
            close();
            emit failed();
        },
        Qt::QueuedConnection);
}

QtSerialLine::~QtSerialLine() {
    close();
}

bool QtSerialLine::open(int portNumber) {
    close();
    const QString device = m_devices.value(portNumber);
    if (device.isEmpty()) return false;
    m_port->setPortName(device);
    if (!m_port->open(QIODevice::ReadWrite)) return false;
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->clearError();
    m_number = portNumber;
    ++m_opening;
    return true;
}

bool QtSerialLine::isOpen() const {
    return m_port->isOpen();
}

bool QtSerialLine::write(const QByteArray& bytes) {
    if (!m_port->isOpen()) return false;
    m_port->clearError();
    // The bytes go out now as far as the device takes them; a device that refuses them fails
    // the write, and the line is closed rather than left retrying them.
    if (m_port->write(bytes) == bytes.size()) {
        m_port->flush();
        if (!lineFails(m_port->error())) return true;
    }
    m_port->clear(QSerialPort::Output);
    close();
    return false;
}

qint64 QtSerialLine::bytesAvailable() const {
    return m_port->isOpen() ? m_port->bytesAvailable() : 0;
}

QByteArray QtSerialLine::readAll() {
    return m_port->isOpen() ? m_port->readAll() : QByteArray();
}

void QtSerialLine::clear() {
    if (!m_port->isOpen()) return;
    m_port->clear(QSerialPort::Input);
    m_port->readAll();
}

void QtSerialLine::close() {
    if (m_port->isOpen()) {
        // Whatever a failed device still holds back is dropped, not waited for.
        if (lineFails(m_port->error()))
            m_port->clear(QSerialPort::Output);
        else
            m_port->flush();
        m_port->close();
        ++m_opening;
    }
    m_number = 0;
}
