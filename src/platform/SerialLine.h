#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

// The modem's serial line: one port at a time, opened by its number (COM 1 to 16), at
// 9600 baud, 8 data bits, no parity, one stop bit, no flow control. readyRead() tells that
// input has arrived; failed() that the open line stopped working (its device went away or
// refused the bytes), after which the line is closed.
class SerialLine : public QObject {
    Q_OBJECT
  public:
    // False when the port has no device, is missing, in use or refuses to open.
    virtual bool open(int portNumber) = 0;
    virtual bool isOpen() const = 0;
    virtual int portNumber() const = 0;
    // False when the line is closed or refuses the bytes; a line that fails while writing is
    // closed, and tells so only through the result.
    virtual bool write(const QByteArray& bytes) = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;
    // Discards the input waiting to be read.
    virtual void clear() = 0;
    virtual void close() = 0;

  signals:
    void readyRead();
    void failed();
};

// The devices of the port numbers: COM1-4 /dev/ttyS0-3, COM5-10 /dev/ttyACM0-5,
// COM11-16 /dev/ttyUSB0-5; `overrides` ("3=/dev/serial/by-id/...,5=") sets any number's
// device, an empty one leaving that number without a device.
QMap<int, QString> ComPortDevices(const QString& overrides = QString());
