#pragma once

#include "molehandler.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// The payload of a synchronised classroom switch: one value as a big-endian
// QDataStream writes it. Include this header wherever
// MoleHandler::sendMoleValue is instantiated.

template<typename T>
QByteArray packMoleValue(const T& value)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << value;
    return data;
}

// Reads one value; at the end of the stream, or when the data stops short of
// a whole value, the value keeps what it held. What follows the value stays
// unread.
template<typename T>
void readMoleValue(QDataStream& stream, T& value)
{
    if (stream.atEnd())
        return;
    T read {};
    stream >> read;
    if (stream.status() == QDataStream::Ok)
        value = read;
}

template<typename T>
void unpackMoleValue(const QByteArray& data, T& value)
{
    QDataStream stream(data);
    stream.setByteOrder(QDataStream::BigEndian);
    readMoleValue(stream, value);
}
