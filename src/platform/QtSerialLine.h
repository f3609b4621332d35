#pragma once

#include "platform/SerialLine.h"

class QSerialPort;

// The serial line on a QSerialPort; the port numbers reach devices through a table.
class QtSerialLine : public SerialLine {
    Q_OBJECT
  public:
    explicit QtSerialLine(QMap<int, QString> devices);
    ~QtSerialLine() override;

    void setDevices(QMap<int, QString> devices) { m_devices = std::move(devices); }
    const QMap<int, QString>& devices() const { return m_devices; }

    bool open(int portNumber) override;
    bool isOpen() const override;
    int portNumber() const override { return m_number; }
    bool write(const QByteArray& bytes) override;
    qint64 bytesAvailable() const override;
    QByteArray readAll() override;
    void clear() override;
    void close() override;

  private:
    void portError(int error);

    QMap<int, QString> m_devices;
    QSerialPort* m_port;
    int m_number = 0;
    // Counts the openings, so that a failure told late is not taken for one of a later opening.
    int m_opening = 0;
    bool m_failurePending = false;
};
