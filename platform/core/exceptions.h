// The class library's exceptions. Their messages are the ones users see in the
// application's error box.
#pragma once

#include <QString>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString Message() const { return m_message; }

private:
    QString m_message;
};

// "List index out of bounds (%d)" and the like.
class EListError : public Exception {
    using Exception::Exception;
};

// "'%s' is not a valid integer value" and the like.
class EConvertError : public Exception {
    using Exception::Exception;
};

class EInvalidOperation : public Exception {
    using Exception::Exception;
};

// A file or folder that cannot be used; ErrorCode() is the system's errno.
class EInOutError : public Exception {
public:
    EInOutError(const QString& message, int errorCode)
        : Exception(message)
        , m_errorCode(errorCode)
    {
    }
    int ErrorCode() const { return m_errorCode; }

private:
    int m_errorCode;
};

// Stored data (an image list's stream ...) that cannot be decoded.
class EReadError : public Exception {
    using Exception::Exception;
};

class EOutOfResources : public Exception {
    using Exception::Exception;
};

// A form description that cannot be read: the message names line and column.
class EFormReadError : public Exception {
public:
    EFormReadError(int line, int column, const QString& problem)
        : Exception(QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(problem))
        , m_line(line)
        , m_column(column)
    {
    }
    // A description that was never read (a file that cannot be opened): there is
    // no line to name, so the message is the problem alone and Line() is 0.
    explicit EFormReadError(const QString& problem)
        : Exception(problem)
        , m_line(0)
        , m_column(0)
    {
    }
    int Line() const { return m_line; }
    int Column() const { return m_column; }
    bool HasPosition() const { return m_line > 0; }

private:
    int m_line;
    int m_column;
};
