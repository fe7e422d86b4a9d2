#include "formreader.h"

#include "collection.h"
#include "colors.h"
#include "component.h"
#include "form.h"
#include "placeholder.h"
#include "registry.h"

#include <QFile>
#include <QHash>
#include <QMetaProperty>
#include <QPoint>
#include <QPointer>
#include <QStringDecoder>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// ---- Syntax ---------------------------------------------------------------

struct Position {
    int line = 1;
    int column = 1;
};

[[noreturn]] void Fail(Position at, const QString& problem)
{
    throw EFormReadError(at.line, at.column, problem);
}

// A surrogate code (#55357) in a string: its place in the text and in the
// description. It must stand beside its other half once the string is whole.
struct Half {
    qsizetype index;
    Position at;
};

struct Token {
    enum Kind { End, Ident, Integer, Float, String, Symbol, Binary };
    Kind kind = End;
    QString text;
    std::vector<Half> halves;
    qint64 integer = 0;
    double real = 0;
    QByteArray binary;
    Position at;
};

class Lexer {
public:
    explicit Lexer(const QString& text)
        : m_text(text)
    {
    }

    Token Next()
    {
        SkipBlanks();
        Token t;
        t.at = m_pos;
        if (AtEnd())
            return t;
        const QChar c = Peek();
        if (c.isLetter() || c == QLatin1Char('_'))
            return ReadIdent(t);
        if (c.isDigit() || c == QLatin1Char('$') ||
            ((c == QLatin1Char('-') || c == QLatin1Char('+')) &&
             (PeekAt(1).isDigit() || PeekAt(1) == QLatin1Char('$'))))
            return ReadNumber(t);
        if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
            return ReadString(t);
        if (c == QLatin1Char('{'))
            return ReadBinary(t);
        Advance();
        t.kind = Token::Symbol;
        t.text = c;
        return t;
    }

private:
    bool AtEnd() const { return m_index >= m_text.size(); }
    QChar Peek() const { return PeekAt(0); }
    QChar PeekAt(int offset) const
    {
        const qsizetype i = m_index + offset;
        return i < m_text.size() ? m_text[i] : QChar();
    }
    // A line ends at LF, at CR LF (one line, counted at the LF) and at a lone CR.
    static bool IsLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }
    QChar Advance()
    {
        const QChar c = m_text[m_index++];
        const bool endsLine =
            c == QLatin1Char('\n') || (c == QLatin1Char('\r') && Peek() != QLatin1Char('\n'));
        if (endsLine) {
            ++m_pos.line;
            m_pos.column = 1;
        } else {
            ++m_pos.column;
        }
        return c;
    }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            if (Peek().isSpace()) {
                Advance();
            } else if (Peek() == QLatin1Char('/') && PeekAt(1) == QLatin1Char('/')) {
                while (!AtEnd() && !IsLineEnd(Peek()))
                    Advance();
            } else {
                break;
            }
        }
    }

    Token ReadIdent(Token& t)
    {
        t.kind = Token::Ident;
        // A name never spans lines: it is one slice of the text.
        const qsizetype start = m_index;
        while (!AtEnd() && (Peek().isLetterOrNumber() || Peek() == QLatin1Char('_') ||
                            (Peek() == QLatin1Char('.') &&
                             (PeekAt(1).isLetter() || PeekAt(1) == QLatin1Char('_')))))
            ++m_index;
        t.text = m_text.mid(start, m_index - start);
        m_pos.column += int(m_index - start);
        return t;
    }

    Token ReadNumber(Token& t)
    {
        QString s;
        if (Peek() == QLatin1Char('-') || Peek() == QLatin1Char('+'))
            s += Advance();
        if (Peek() == QLatin1Char('$')) {
            Advance();
            QString hex;
            while (!AtEnd() && isxdigit(Peek().toLatin1()))
                hex += Advance();
            bool ok = false;
            t.kind = Token::Integer;
            t.integer = hex.toLongLong(&ok, 16) * (s == QLatin1String("-") ? -1 : 1);
            if (!ok)
                Fail(t.at, QStringLiteral("malformed or too large hexadecimal number"));
            return t;
        }
        bool isFloat = false;
        while (!AtEnd() && Peek().isDigit())
            s += Advance();
        if (Peek() == QLatin1Char('.') && PeekAt(1).isDigit()) {
            isFloat = true;
            s += Advance();
            while (!AtEnd() && Peek().isDigit())
                s += Advance();
        }
        if (Peek() == QLatin1Char('e') || Peek() == QLatin1Char('E')) {
            isFloat = true;
            s += Advance();
            if (Peek() == QLatin1Char('-') || Peek() == QLatin1Char('+'))
                s += Advance();
            while (!AtEnd() && Peek().isDigit())
                s += Advance();
        }
        bool ok = false;
        if (isFloat) {
            t.kind = Token::Float;
            t.real = s.toDouble(&ok);
        } else {
            t.kind = Token::Integer;
            t.integer = s.toLongLong(&ok);
        }
        if (!ok)
            Fail(t.at, QStringLiteral("malformed or too large number '%1'").arg(s));
        return t;
    }

    // 'text', ''  for a quote inside, and #13-style codes, joined without blanks.
    Token ReadString(Token& t)
    {
        t.kind = Token::String;
        while (!AtEnd()) {
            if (Peek() == QLatin1Char('\'')) {
                const Position start = m_pos;
                Advance();
                for (;;) {
                    if (AtEnd() || IsLineEnd(Peek()))
                        Fail(start, QStringLiteral("unterminated string"));
                    const QChar c = Advance();
                    if (c == QLatin1Char('\'')) {
                        if (Peek() != QLatin1Char('\''))
                            break;
                        Advance();
                    }
                    t.text += c;
                }
            } else if (Peek() == QLatin1Char('#')) {
                const Position start = m_pos;
                Advance();
                QString digits;
                while (!AtEnd() && Peek().isDigit())
                    digits += Advance();
                if (digits.isEmpty())
                    Fail(start, QStringLiteral("character code expected after '#'"));
                AppendCharacter(t, digits, start);
            } else {
                break;
            }
        }
        return t;
    }

    // Codes name Unicode characters: those beyond 65535 become a surrogate pair;
    // a code past U+10FFFF names no character. A surrogate code is half of a
    // character written as UTF-16: it is kept, and the string it ends up in
    // must pair it (CheckHalves).
    static void AppendCharacter(Token& t, const QString& digits, Position at)
    {
        qsizetype zeros = 0;
        while (zeros + 1 < digits.size() && digits[zeros] == QLatin1Char('0'))
            ++zeros;
        const QString significant = digits.mid(zeros);
        bool ok = false;
        const uint code = significant.size() <= 7 ? significant.toUInt(&ok) : 0;
        if (!ok || code > 0x10FFFF)
            Fail(at, QStringLiteral(
                         "character code #%1 is beyond the last Unicode character (#1114111)")
                         .arg(significant.size() > 12 ? significant.left(12) + QStringLiteral("...")
                                                      : significant));
        if (QChar::isSurrogate(code)) {
            t.halves.push_back({t.text.size(), at});
            t.text += QChar(char16_t(code));
            return;
        }
        const char32_t c = code;
        t.text += QString::fromUcs4(&c, 1);
    }

    Token ReadBinary(Token& t)
    {
        t.kind = Token::Binary;
        const Position start = m_pos;
        Advance();
        QByteArray hex;
        for (;;) {
            if (AtEnd())
                Fail(start, QStringLiteral("unterminated binary data (missing '}')"));
            const QChar c = Advance();
            if (c == QLatin1Char('}'))
                break;
            if (c.isSpace())
                continue;
            if (!isxdigit(c.toLatin1()))
                Fail(start, QStringLiteral("binary data holds '%1', not a hexadecimal digit")
                                .arg(QuotedFormText(c)));
            hex += c.toLatin1();
        }
        if (hex.size() % 2)
            Fail(start, QStringLiteral("binary data has an odd number of hexadecimal digits"));
        t.binary = QByteArray::fromHex(hex);
        return t;
    }

    QString m_text;
    qsizetype m_index = 0;
    Position m_pos;
};

struct Property;

struct Value {
    enum Kind { Integer, Float, String, Ident, Set, List, Collection, Binary };
    Kind kind = Integer;
    Position at;
    qint64 integer = 0;
    double real = 0;
    QString text;
    QStringList idents;
    std::vector<Position> identsAt;
    std::vector<Value> items;
    std::vector<std::vector<Property>> collection;
    QByteArray binary;
};

struct Property {
    QString name;
    Value value;
    Position at;
};

struct ObjectNode {
    // The name is empty for a component the designer wrote without one.
    QString name;
    QString className;
    Position at;
    // An inline frame: the names of the components inside it are its own.
    bool isInline = false;
    // Whether "Width" or "Height" is among the properties: a control's size.
    bool HasSize() const
    {
        return std::any_of(properties.cbegin(), properties.cend(), [](const Property& p) {
            return !p.name.compare(QLatin1String("Width"), Qt::CaseInsensitive) ||
                   !p.name.compare(QLatin1String("Height"), Qt::CaseInsensitive);
        });
    }
    std::vector<Property> properties;
    std::vector<ObjectNode> children;
};

// How a message names an object: by its name, or by its class when the
// designer wrote it without one.
QString Label(const ObjectNode& node)
{
    return node.name.isEmpty() ? QStringLiteral("of class '%1'").arg(QuotedFormText(node.className))
                               : QStringLiteral("'%1'").arg(QuotedFormText(node.name));
}

class Parser {
public:
    explicit Parser(const QString& text)
        : m_lexer(text)
    {
        Shift();
    }

    // Objects, lists and collections nest by recursion; a hostile description
    // must not be able to run the stack out.
    static constexpr int kMaxNesting = 64;

    ObjectNode ParseRoot()
    {
        if (m_token.kind == Token::End)
            Fail(m_token.at, QStringLiteral("the description is empty"));
        ObjectNode root = ParseObject();
        if (m_token.kind != Token::End)
            Fail(m_token.at, QStringLiteral("text after the end of the root object"));
        return root;
    }

private:
    void Shift() { m_token = m_lexer.Next(); }
    bool IsWord(const char* word) const
    {
        return m_token.kind == Token::Ident &&
               m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool IsSymbol(char c) const
    {
        return m_token.kind == Token::Symbol && m_token.text == QLatin1Char(c);
    }
    QString Describe() const
    {
        switch (m_token.kind) {
        case Token::End:
            return QStringLiteral("the end of the text");
        case Token::String:
            return QStringLiteral("a string");
        case Token::Binary:
            return QStringLiteral("binary data");
        case Token::Integer:
            return QStringLiteral("'%1'").arg(m_token.integer);
        default:
            return QStringLiteral("'%1'").arg(QuotedFormText(m_token.text));
        }
    }
    void Expect(char c)
    {
        if (!IsSymbol(c))
            Fail(m_token.at,
                 QStringLiteral("'%1' expected but %2 found").arg(QLatin1Char(c)).arg(Describe()));
        Shift();
    }
    QString ExpectIdent(const QString& what)
    {
        if (m_token.kind != Token::Ident)
            Fail(m_token.at, QStringLiteral("%1 expected but %2 found").arg(what, Describe()));
        const QString text = m_token.text;
        Shift();
        return text;
    }

    // Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        Nesting(Parser& parser, Position at)
            : m_parser(parser)
        {
            if (++m_parser.m_depth > kMaxNesting)
                Fail(at, QStringLiteral("nested more than %1 levels deep").arg(kMaxNesting));
        }
        ~Nesting() { --m_parser.m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_parser;
    };

    ObjectNode ParseObject()
    {
        const Nesting level(*this, m_token.at);
        ObjectNode node;
        node.at = m_token.at;
        if (!IsWord("object") && !IsWord("inherited") && !IsWord("inline"))
            Fail(m_token.at, QStringLiteral("'object' expected but %1 found").arg(Describe()));
        node.isInline = IsWord("inline");
        Shift();
        // "object TPage" alone is a component without a name.
        const QString first = ExpectIdent(QStringLiteral("a component name"));
        if (IsSymbol(':')) {
            Shift();
            node.name = first;
            node.className = ExpectIdent(QStringLiteral("a class name"));
        } else {
            node.className = first;
        }
        if (IsSymbol('['))
            SkipCreationIndex();
        m_openColumns.push_back(node.at.column);
        for (;;) {
            if (m_token.kind == Token::End) {
                const Unclosed& unclosed = m_lostEnd ? *m_lostEnd : Unclosed{Label(node), node.at};
                Fail(unclosed.at,
                     QStringLiteral("object %1 is not closed by 'end'").arg(unclosed.label));
            }
            if (IsWord("end")) {
                NoteEnd(node);
                Shift();
                m_openColumns.pop_back();
                return node;
            }
            if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
                node.children.push_back(ParseObject());
                continue;
            }
            node.properties.push_back(ParseProperty());
        }
    }

    // "[2]": the component's place in its ancestor's creation order. Without
    // the ancestor's description there is nothing to order it among.
    void SkipCreationIndex()
    {
        const Position at = m_token.at;
        Shift();
        if (m_token.kind != Token::Integer || m_token.integer < 0)
            Fail(m_token.at,
                 QStringLiteral("a creation order index expected after '[' but %1 found")
                     .arg(Describe()));
        Shift();
        if (!IsSymbol(']'))
            Fail(at, QStringLiteral("creation order index is not closed by ']'"));
        Shift();
    }

    Property ParseProperty()
    {
        Property p;
        p.at = m_token.at;
        p.name = ExpectIdent(QStringLiteral("a property name"));
        Expect('=');
        p.value = ParseValue();
        return p;
    }

    Value ParseValue()
    {
        Value v;
        v.at = m_token.at;
        switch (m_token.kind) {
        case Token::Integer:
            v.kind = Value::Integer;
            v.integer = m_token.integer;
            Shift();
            return v;
        case Token::Float:
            v.kind = Value::Float;
            v.real = m_token.real;
            Shift();
            return v;
        case Token::String: {
            v.kind = Value::String;
            std::vector<Half> halves;
            const auto take = [&] {
                for (const Half& half : m_token.halves)
                    halves.push_back({v.text.size() + half.index, half.at});
                v.text += m_token.text;
                Shift();
            };
            take();
            // Long strings continue on the next line after a '+'.
            while (IsSymbol('+')) {
                Shift();
                if (m_token.kind != Token::String)
                    Fail(m_token.at, QStringLiteral("a string expected after '+'"));
                take();
            }
            CheckHalves(v.text, halves);
            return v;
        }
        case Token::Binary:
            v.kind = Value::Binary;
            v.binary = m_token.binary;
            Shift();
            return v;
        case Token::Ident:
            v.kind = Value::Ident;
            v.text = m_token.text;
            Shift();
            return v;
        case Token::Symbol:
            if (IsSymbol('[')) {
                ParseSet(v);
                return v;
            }
            if (IsSymbol('(')) {
                ParseList(v);
                return v;
            }
            if (IsSymbol('<')) {
                ParseCollection(v);
                return v;
            }
            break;
        case Token::End:
            break;
        }
        Fail(m_token.at, QStringLiteral("a value expected but %1 found").arg(Describe()));
    }

    // Each surrogate code must be one half of a pair: a high half just before a
    // low one. Text between quotes holds whole characters only, so a half's
    // neighbour that is the other half came from a code too.
    static void CheckHalves(const QString& text, const std::vector<Half>& halves)
    {
        for (const Half& half : halves) {
            const QChar c = text[half.index];
            const bool paired =
                c.isHighSurrogate()
                    ? half.index + 1 < text.size() && text[half.index + 1].isLowSurrogate()
                    : half.index > 0 && text[half.index - 1].isHighSurrogate();
            if (!paired)
                Fail(half.at, QStringLiteral(
                                  "character code #%1 is half of a surrogate pair, not a character")
                                  .arg(c.unicode()));
        }
    }

    // These fill the value in place: returning a copy would copy every nested
    // level again at each level above it.
    void ParseSet(Value& v)
    {
        v.kind = Value::Set;
        Shift();
        while (!IsSymbol(']')) {
            if (m_token.kind == Token::End)
                Fail(v.at, QStringLiteral("set is not closed by ']'"));
            v.identsAt.push_back(m_token.at);
            v.idents << ExpectIdent(QStringLiteral("a set element"));
            if (IsSymbol(','))
                Shift();
            else if (!IsSymbol(']'))
                Fail(m_token.at,
                     QStringLiteral("',' or ']' expected but %1 found").arg(Describe()));
        }
        Shift();
    }

    void ParseList(Value& v)
    {
        const Nesting level(*this, v.at);
        v.kind = Value::List;
        Shift();
        while (!IsSymbol(')')) {
            if (m_token.kind == Token::End)
                Fail(v.at, QStringLiteral("list is not closed by ')'"));
            v.items.push_back(ParseValue());
        }
        Shift();
    }

    void ParseCollection(Value& v)
    {
        const Nesting level(*this, v.at);
        v.kind = Value::Collection;
        Shift();
        while (!IsSymbol('>')) {
            if (m_token.kind == Token::End)
                Fail(v.at, QStringLiteral("collection is not closed by '>'"));
            const Position itemAt = m_token.at;
            if (!IsWord("item"))
                Fail(m_token.at, QStringLiteral("'item' expected but %1 found").arg(Describe()));
            Shift();
            std::vector<Property> item;
            while (!IsWord("end")) {
                if (m_token.kind == Token::End)
                    Fail(itemAt, QStringLiteral("item is not closed by 'end'"));
                item.push_back(ParseProperty());
            }
            Shift();
            v.collection.push_back(std::move(item));
        }
        Shift();
    }

    // An object that lost its 'end' takes the next one, its parent's, and the
    // text runs out in an outer object, usually the root at line 1. What shows
    // which object lost it is the indentation: the first 'end' that closes an
    // object but stands in the column of an enclosing object's line.
    struct Unclosed {
        QString label;
        Position at;
    };
    void NoteEnd(const ObjectNode& node)
    {
        const int column = m_token.at.column;
        if (m_lostEnd || column == node.at.column)
            return;
        const auto enclosing = m_openColumns.cend() - 1;
        if (std::find(m_openColumns.cbegin(), enclosing, column) != enclosing)
            m_lostEnd = Unclosed{Label(node), node.at};
    }

    Lexer m_lexer;
    Token m_token;
    int m_depth = 0;
    std::vector<int> m_openColumns;
    std::optional<Unclosed> m_lostEnd;
};

// ---- Building ---------------------------------------------------------------

struct PendingReference {
    QPointer<QObject> target;
    QMetaProperty property;
    QString name;
    Position at;
    // Where the name is looked for first (Builder::Find).
    const QObject* scope;
};

// A value the form had before the description assigned it.
struct SavedValue {
    QPointer<QObject> target;
    QMetaProperty property;
    QVariant value;
};

// Qt's own classes (QObject, QWidget, QLineEdit ...) are named Q and a capital.
bool IsQtClass(const QMetaObject* meta)
{
    const char* name = meta->className();
    return name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z';
}

// Names are unique without regard to case.
QString NameKey(const QString& name)
{
    return name.toCaseFolded();
}

class Builder {
public:
    Builder(QObject* form, const FormReadOptions& options)
        : m_form(form)
        , m_options(options)
    {
    }

    // Takes the tree apart as it goes: each node's memory is given back as soon
    // as its component is made, so the components that follow reuse it and
    // reading a form does not keep two copies of it at once.
    void Build(ObjectNode root)
    {
        const QString formClass = QLatin1String(m_form->metaObject()->className());
        if (!m_options.anyFormClass && root.className.compare(formClass, Qt::CaseInsensitive) != 0)
            Fail(root.at,
                 QStringLiteral("the description is for class '%1', but the form is a '%2'")
                     .arg(root.className, formClass));
        const QString formerName = m_form->objectName();
        m_form->setObjectName(root.name);
        m_loading.push_back(m_form);
        SetLoading(m_form, true);
        try {
            Fill(m_form, root);
            ResolveReferences();
        } catch (...) {
            Rollback();
            m_form->setObjectName(formerName);
            throw;
        }
        // Everything is in place: each component finishes its own loading.
        for (const QPointer<QObject>& object : m_loading)
            if (object)
                if (TComponent* c = TComponent::From(object.data()))
                    c->Loaded();
        if (auto* form = qobject_cast<TForm*>(m_form))
            form->DoCreate();
    }

private:
    static void SetLoading(QObject* object, bool on)
    {
        if (TComponent* c = TComponent::From(object))
            c->SetComponentStateFlag(Vcl::csLoading, on);
    }

    void Rollback()
    {
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
            delete it->data();
        // The form itself goes back to what it was, last change first. A value
        // that will not go back must not hide the error that got us here.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            try {
                if (it->target)
                    it->property.write(it->target.data(), it->value);
            } catch (...) {
            }
        }
        SetLoading(m_form, false);
    }

    bool Lenient() const { return bool(m_options.warning); }

    void Warn(Position at, const QString& problem) const
    {
        m_options.warning(FormReadWarning{at.line, at.column, problem});
    }

    // Runs one step of the build. A lenient read reports what the step refused
    // and goes on with the next; a strict one lets the refusal end the read.
    template <class Step> void Try(Step step)
    {
        if (!Lenient())
            return step();
        try {
            step();
        } catch (const EFormReadError& error) {
            Warn(Position{error.Line(), error.Column()}, ProblemOf(error));
        }
    }

    // The problem of an error, without the "line L, column C: " it begins with.
    static QString ProblemOf(const EFormReadError& error)
    {
        const QString prefix =
            QStringLiteral("line %1, column %2: ").arg(error.Line()).arg(error.Column());
        const QString message = error.Message();
        return message.startsWith(prefix) ? message.mid(prefix.size()) : message;
    }

    // What a placeholder takes of its unknown class's properties: where it is
    // and whether it shows. The rest belongs to the class it stands for.
    static bool PlaceholderTakes(const Property& p)
    {
        for (const char* name : {"Left", "Top", "Width", "Height", "Align", "Visible"})
            if (!p.name.compare(QLatin1String(name), Qt::CaseInsensitive))
                return true;
        return false;
    }

    void Fill(QObject* object, ObjectNode& node)
    {
        const bool placeholder = qobject_cast<TPlaceholder*>(object);
        for (const Property& p : node.properties)
            if (!placeholder || PlaceholderTakes(p))
                Try([&] { Assign(object, p, object == m_form); });
        std::vector<Property>().swap(node.properties);
        // The components inside an inline frame belong to the frame, as in
        // the program: two frames of one class hold components of the same
        // names, and their references mean their own.
        const QObject* outer = m_scope;
        if (node.isInline && object != m_form) {
            m_outerScope.insert(object, outer);
            m_scope = object;
        }
        for (ObjectNode& child : node.children)
            if (QObject* created = Create(object, child))
                Fill(created, child);
        std::vector<ObjectNode>().swap(node.children);
        m_scope = outer;
    }

    // The component a child object line makes, or nullptr where a lenient read
    // leaves it out.
    QObject* Create(QObject* container, const ObjectNode& node)
    {
        const bool known = ClassRegistry::Has(node.className);
        if (!known && !Lenient())
            Fail(node.at, QStringLiteral("unknown class '%1'").arg(QuotedFormText(node.className)));
        bool named = !node.name.isEmpty();
        if (named && FindIn(m_scope, node.name)) {
            const QString problem = QStringLiteral("a component named '%1' already exists")
                                        .arg(QuotedFormText(node.name));
            if (!Lenient())
                Fail(node.at, problem);
            Warn(node.at, problem + QStringLiteral(": this one is not found by its name"));
            named = false;
        }
        auto* parent = qobject_cast<QWidget*>(container);
        QObject* object = known ? ClassRegistry::Create(node.className, parent, m_form)
                                : CreatePlaceholder(parent, node);
        if (!parent && object->isWidgetType() && known) {
            const QString problem =
                QStringLiteral("control %1 must be placed on a control").arg(Label(node));
            if (Lenient()) {
                delete object;
                Warn(node.at, problem + QStringLiteral(": left out with what it holds"));
                return nullptr;
            }
            m_created.push_back(object);
            Fail(node.at, problem);
        }
        m_created.push_back(object);
        m_loading.push_back(object);
        if (!object->isWidgetType() && !object->parent())
            object->setParent(m_form);
        object->setObjectName(node.name);
        if (named)
            m_names.insert(ScopedKey(m_scope, node.name), object);
        SetLoading(object, true);
        if (TComponent* c = TComponent::From(object)) {
            c->SetOwner(TComponent::From(m_form));
            if (!object->isWidgetType() && container != m_form)
                c->SetParentComponent(container);
        }
        return object;
    }

    // A component of a class nobody registered, in a lenient read. One without
    // a size is not a control (a menu, a timer, a data source): the running
    // program shows nothing of it, and neither does its placeholder. So is what
    // such a component holds, and whatever a non-visual component of a known
    // class holds, which has no control to be placed on.
    QObject* CreatePlaceholder(QWidget* parent, const ObjectNode& node)
    {
        Warn(node.at, QStringLiteral("unknown class '%1': shown as a placeholder")
                          .arg(QuotedFormText(node.className)));
        QWidget* home = parent ? parent : qobject_cast<QWidget*>(m_form);
        auto* placeholder = new TPlaceholder(node.className, home);
        if (!node.HasSize() || !parent)
            placeholder->hide();
        return placeholder;
    }

    // Components are looked up by name for every new one (to refuse a second
    // of the same name) and for every reference: a hash keeps that linear in
    // the number of components. Names are unique within their scope, the form
    // or an inline frame (a null scope is the form's).
    static QString ScopedKey(const QObject* scope, const QString& name)
    {
        return QString::number(quintptr(scope), 16) + QLatin1Char(':') + NameKey(name);
    }

    QObject* FindIn(const QObject* scope, const QString& name) const
    {
        if (!scope && m_form->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return m_form;
        return m_names.value(ScopedKey(scope, name)).data();
    }

    // A reference names a component of its own scope, or of one around it.
    QObject* Find(const QString& name, const QObject* scope = nullptr) const
    {
        for (;; scope = m_outerScope.value(scope)) {
            if (QObject* found = FindIn(scope, name))
                return found;
            if (!scope)
                return nullptr;
        }
    }

    // The pack's published properties come before Qt's own, whose lower-case
    // names (height, visible, font ...) would otherwise catch a description's
    // "Height" written in another case. Within each, the exact name wins over
    // one that differs in case.
    static int FindProperty(const QMetaObject* meta, const QString& name)
    {
        const QByteArray latin = name.toLatin1();
        // Nearly every name is written as the pack spells it: Qt's own index
        // finds it without a look at each property. It searches the class
        // first and the pack's classes all come before Qt's.
        const int exact = meta->indexOfProperty(latin.constData());
        if (exact >= 0 && !IsQtClass(OwnerOfProperty(meta, exact)))
            return exact;
        for (const bool qtOwn : {false, true}) {
            for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                for (const QMetaObject* m = meta; m; m = m->superClass()) {
                    if (IsQtClass(m) != qtOwn)
                        continue;
                    for (int i = m->propertyOffset(); i < m->propertyCount(); ++i)
                        if (QLatin1String(latin).compare(QLatin1String(m->property(i).name()),
                                                         cs) == 0)
                            return i;
                }
            }
        }
        return -1;
    }

    static const QMetaObject* OwnerOfProperty(const QMetaObject* meta, int index)
    {
        while (index < meta->propertyOffset())
            meta = meta->superClass();
        return meta;
    }

    // "TPanel 'Panel1'", or the class alone for a component without a name.
    static QString Describe(const QObject* object)
    {
        const QString className = QLatin1String(object->metaObject()->className());
        if (object->objectName().isEmpty())
            return QStringLiteral("an unnamed %1").arg(className);
        return QStringLiteral("%1 '%2'").arg(className, QuotedFormText(object->objectName()));
    }

    // Follows "Font.Name" to the Font object and its Name property.
    std::pair<QObject*, QMetaProperty> Resolve(QObject* object, const Property& p)
    {
        const QStringList parts = p.name.split(QLatin1Char('.'));
        QObject* target = object;
        for (int i = 0; i < parts.size(); ++i) {
            const int index = FindProperty(target->metaObject(), parts[i]);
            if (index < 0)
                Fail(p.at, QStringLiteral("unknown property '%1' of %2")
                               .arg(QuotedFormText(parts.mid(0, i + 1).join(QLatin1Char('.'))),
                                    Describe(object)));
            const QMetaProperty property = target->metaObject()->property(index);
            if (i + 1 == parts.size())
                return {target, property};
            QObject* inner = property.metaType().flags() & QMetaType::PointerToQObject
                                 ? property.read(target).value<QObject*>()
                                 : nullptr;
            if (!inner)
                Fail(p.at, QStringLiteral("property '%1' has no sub-properties")
                               .arg(QuotedFormText(parts[i])));
            target = inner;
        }
        Q_UNREACHABLE();
    }

    void Assign(QObject* object, const Property& p, bool onForm = false)
    {
        auto [target, property] = Resolve(object, p);
        if (onForm && property.isReadable())
            m_saved.push_back({target, property, property.read(target)});
        try {
            Write(target, property, p);
        } catch (const EFormReadError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(p.at,
                 QStringLiteral("property '%1': %2")
                     .arg(QuotedFormText(p.name), QuotedFormText(QString::fromUtf8(error.what()))));
        }
    }

    // An integer the property's type can hold, or an error: Qt would wrap it
    // silently. A 32-bit int also takes 2^31..2^32-1 as the same 32 bits, so
    // that colours written in hexadecimal ($8000000F, clBtnFace) read as the
    // class library writes them.
    static QVariant IntegerFor(QMetaType type, const Property& p)
    {
        const qint64 n = p.value.integer;
        qint64 low = 0;
        qint64 high = 0;
        switch (type.id()) {
        case QMetaType::Int:
            low = INT_MIN, high = UINT_MAX;
            break;
        case QMetaType::UInt:
            low = 0, high = UINT_MAX;
            break;
        case QMetaType::Short:
            low = SHRT_MIN, high = SHRT_MAX;
            break;
        case QMetaType::UShort:
            low = 0, high = USHRT_MAX;
            break;
        case QMetaType::ULongLong:
            low = 0, high = LLONG_MAX;
            break;
        default:
            return QVariant(n);
        }
        if (n < low || n > high)
            Fail(p.value.at, QStringLiteral("%1 is out of range for property '%2' (%3..%4)")
                                 .arg(n)
                                 .arg(QuotedFormText(p.name))
                                 .arg(low)
                                 .arg(high));
        if (type.id() == QMetaType::Int)
            return QVariant(qint32(quint32(n)));
        return QVariant(n);
    }

    [[noreturn]] static void WrongType(const Property& p, const QString& expected)
    {
        Fail(p.value.at, QStringLiteral("value of the wrong type for property '%1': %2 expected")
                             .arg(QuotedFormText(p.name), expected));
    }

    void WriteChecked(QObject* target, const QMetaProperty& property, const Property& p,
                      const QVariant& value)
    {
        if (!property.isWritable() || !property.write(target, value))
            Fail(p.at,
                 QStringLiteral("property '%1' cannot be assigned").arg(QuotedFormText(p.name)));
    }

    void Write(QObject* target, const QMetaProperty& property, const Property& p)
    {
        const Value& v = p.value;
        const QMetaType type = property.metaType();
        if (EventTypes::IsEventType(type))
            return BindEvent(target, property, p);
        if (property.isFlagType()) {
            if (v.kind != Value::Set)
                WrongType(p, QStringLiteral("a set such as [a, b]"));
            const QMetaEnum e = property.enumerator();
            int bits = 0;
            for (int i = 0; i < v.idents.size(); ++i) {
                const QString& ident = v.idents[i];
                bool ok = false;
                const int bit = e.keyToValue(ident.toLatin1().constData(), &ok);
                if (!ok)
                    Fail(v.identsAt[size_t(i)],
                         QStringLiteral("'%1' is not an element of %2")
                             .arg(QuotedFormText(ident), QLatin1String(e.name())));
                bits |= bit;
            }
            return WriteChecked(target, property, p, bits);
        }
        if (property.isEnumType()) {
            if (v.kind != Value::Ident)
                WrongType(p, QStringLiteral("an identifier of %1")
                                 .arg(QLatin1String(property.enumerator().name())));
            bool ok = false;
            const int value = property.enumerator().keyToValue(v.text.toLatin1().constData(), &ok);
            if (!ok)
                Fail(v.at,
                     QStringLiteral("'%1' is not a value of %2")
                         .arg(QuotedFormText(v.text), QLatin1String(property.enumerator().name())));
            return WriteChecked(target, property, p, value);
        }
        if (type.flags() & QMetaType::PointerToQObject) {
            if (v.kind == Value::Collection)
                return FillCollection(property.read(target).value<QObject*>(), p);
            if (v.kind != Value::Ident)
                WrongType(p, QStringLiteral("the name of a component"));
            // The designer writes a reference to no component as nil.
            if (!v.text.compare(QLatin1String("nil"), Qt::CaseInsensitive)) {
                QObject* none = nullptr;
                return WriteChecked(target, property, p, QVariant(type, &none));
            }
            m_references.push_back({target, property, v.text, v.at, m_scope});
            return;
        }
        // A list of sizes, such as a grid's column widths: "(64 120 64)".
        if (type == QMetaType::fromType<QList<int>>()) {
            if (v.kind != Value::List)
                WrongType(p, QStringLiteral("a list of integers"));
            QList<int> list;
            for (const Value& item : v.items) {
                if (item.kind != Value::Integer || item.integer < INT_MIN || item.integer > INT_MAX)
                    Fail(item.at,
                         QStringLiteral("value of the wrong type in list '%1': an integer expected")
                             .arg(QuotedFormText(p.name)));
                list << int(item.integer);
            }
            return WriteChecked(target, property, p, QVariant::fromValue(list));
        }
        switch (type.id()) {
        case QMetaType::Bool:
            if (v.kind == Value::Ident &&
                !v.text.compare(QLatin1String("True"), Qt::CaseInsensitive))
                return WriteChecked(target, property, p, true);
            if (v.kind == Value::Ident &&
                !v.text.compare(QLatin1String("False"), Qt::CaseInsensitive))
                return WriteChecked(target, property, p, false);
            WrongType(p, QStringLiteral("True or False"));
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            if (v.kind == Value::Integer)
                return WriteChecked(target, property, p, IntegerFor(type, p));
            if (v.kind == Value::Ident)
                if (const auto color = IdentToColor(v.text))
                    return WriteChecked(target, property, p, QVariant(int(*color)));
            WrongType(p, QStringLiteral("an integer"));
        case QMetaType::Double:
        case QMetaType::Float:
            if (v.kind == Value::Integer)
                return WriteChecked(target, property, p, double(v.integer));
            if (v.kind == Value::Float) {
                if (type.id() == QMetaType::Float && std::fabs(v.real) > double(FLT_MAX))
                    Fail(v.at, QStringLiteral("%1 is out of range for property '%2'")
                                   .arg(v.real)
                                   .arg(QuotedFormText(p.name)));
                return WriteChecked(target, property, p, v.real);
            }
            WrongType(p, QStringLiteral("a number"));
        case QMetaType::QString:
            if (v.kind == Value::String)
                return WriteChecked(target, property, p, v.text);
            WrongType(p, QStringLiteral("a string"));
        case QMetaType::QStringList: {
            if (v.kind != Value::List)
                WrongType(p, QStringLiteral("a list of strings"));
            QStringList list;
            for (const Value& item : v.items) {
                if (item.kind != Value::String)
                    Fail(item.at,
                         QStringLiteral("value of the wrong type in list '%1': a string expected")
                             .arg(QuotedFormText(p.name)));
                list << item.text;
            }
            return WriteChecked(target, property, p, list);
        }
        case QMetaType::QPoint:
            // A pair such as a design size: "(185 41)".
            if (v.kind == Value::List && v.items.size() == 2 && v.items[0].kind == Value::Integer &&
                v.items[1].kind == Value::Integer && std::abs(v.items[0].integer) <= INT_MAX &&
                std::abs(v.items[1].integer) <= INT_MAX)
                return WriteChecked(target, property, p,
                                    QPoint(int(v.items[0].integer), int(v.items[1].integer)));
            WrongType(p, QStringLiteral("two integers in parentheses"));
        case QMetaType::QByteArray:
            if (v.kind == Value::Binary)
                return WriteChecked(target, property, p, v.binary);
            WrongType(p, QStringLiteral("binary data in braces"));
        default:
            Fail(p.at,
                 QStringLiteral("property '%1' of type %2 cannot be read from a form description")
                     .arg(QuotedFormText(p.name), QLatin1String(type.name())));
        }
    }

    void FillCollection(QObject* collection, const Property& p)
    {
        if (!collection)
            Fail(p.at,
                 QStringLiteral("property '%1' holds no collection").arg(QuotedFormText(p.name)));
        // The owner hears of the items once, when all of them are read. A
        // failed read still ends the batch, quietly: an error is on its way.
        struct Batch {
            TCollection* items;
            ~Batch()
            {
                try {
                    if (items)
                        items->EndUpdate();
                } catch (...) {
                }
            }
            void End()
            {
                if (TCollection* open = std::exchange(items, nullptr))
                    open->EndUpdate();
            }
        } batch{qobject_cast<TCollection*>(collection)};
        if (batch.items)
            batch.items->BeginUpdate();
        QMetaObject::invokeMethod(collection, "Clear", Qt::DirectConnection);
        for (const std::vector<Property>& item : p.value.collection) {
            QObject* created = nullptr;
            if (!QMetaObject::invokeMethod(collection, "Add", Qt::DirectConnection,
                                           Q_RETURN_ARG(QObject*, created)) ||
                !created)
                Fail(p.at, QStringLiteral("property '%1' is not a collection")
                               .arg(QuotedFormText(p.name)));
            for (const Property& itemProperty : item)
                Try([&] { Assign(created, itemProperty); });
        }
        batch.End();
    }

    // Handlers are what the program's form classes declare, between the form's
    // own class and TForm: a description must not be able to wire an event to
    // close, deleteLater, a signal, or anything else Qt or TForm offers.
    static bool IsFormsOwn(const QMetaObject* meta)
    {
        return meta && meta != &TForm::staticMetaObject && !IsQtClass(meta);
    }
    static bool IsHandler(const QMetaMethod& method)
    {
        return method.methodType() == QMetaMethod::Slot ||
               method.methodType() == QMetaMethod::Method;
    }

    void BindEvent(QObject* target, const QMetaProperty& property, const Property& p)
    {
        if (p.value.kind != Value::Ident)
            WrongType(p, QStringLiteral("the name of a handler method"));
        if (m_options.unboundHandlers)
            return;
        const QMetaObject* meta = m_form->metaObject();
        const QByteArray wanted = p.value.text.toLatin1();
        bool named = false;
        for (const QMetaObject* m = meta; IsFormsOwn(m); m = m->superClass()) {
            for (int i = m->methodOffset(); i < m->methodCount(); ++i) {
                const QMetaMethod method = m->method(i);
                if (!IsHandler(method) || method.name() != wanted)
                    continue;
                named = true;
                if (EventTypes::Fits(property.metaType(), method))
                    return WriteChecked(
                        target, property, p,
                        EventTypes::MakeHandler(property.metaType(), m_form, method));
            }
        }
        Fail(p.value.at,
             named ? QStringLiteral("handler '%1' of %2 does not take the arguments of event '%3'")
                         .arg(QuotedFormText(p.value.text), QLatin1String(meta->className()),
                              QuotedFormText(p.name))
                   : QStringLiteral("unknown handler '%1': %2 has no such slot or invokable method")
                         .arg(QuotedFormText(p.value.text), QLatin1String(meta->className())));
    }

    void ResolveReferences()
    {
        for (const PendingReference& ref : m_references)
            Try([&] { ResolveReference(ref); });
    }

    void ResolveReference(const PendingReference& ref)
    {
        QObject* found = Find(ref.name, ref.scope);
        if (!found)
            Fail(ref.at,
                 QStringLiteral("unresolved reference to '%1'").arg(QuotedFormText(ref.name)));
        const QMetaObject* expected = ref.property.metaType().metaObject();
        if (expected && !found->metaObject()->inherits(expected))
            Fail(ref.at,
                 QStringLiteral("'%1' is a %2, not a %3")
                     .arg(QuotedFormText(ref.name), QLatin1String(found->metaObject()->className()),
                          QLatin1String(expected->className())));
        QVariant value(ref.property.metaType(), &found);
        if (!ref.target || !ref.property.write(ref.target.data(), value))
            Fail(ref.at, QStringLiteral("property '%1' cannot be assigned")
                             .arg(QLatin1String(ref.property.name())));
    }

    QObject* m_form;
    FormReadOptions m_options;
    QHash<QString, QPointer<QObject>> m_names;
    const QObject* m_scope = nullptr;
    QHash<const QObject*, const QObject*> m_outerScope;
    std::vector<SavedValue> m_saved;
    std::vector<QPointer<QObject>> m_created;
    std::vector<QPointer<QObject>> m_loading;
    std::vector<PendingReference> m_references;
};

} // namespace

QString QuotedFormText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (!c.isPrint() && !c.isSurrogate()))
            out += QStringLiteral("#%1").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

QString FormReadWarning::Message() const
{
    return QStringLiteral("line %1, column %2: warning: %3").arg(line).arg(column).arg(problem);
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the five codes it leaves unassigned read as
// the control characters of the same number, as Windows reads them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = uchar(byte);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(kWindows1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

} // namespace

QString FormDescriptionText(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (utf8.hasError())
        return FromWindows1252(view);
    return text;
}

void ReadForm(QObject* form, QString description, const FormReadOptions& options)
{
    // A byte order mark that came through a decoder of the caller's own.
    if (description.startsWith(QChar(0xFEFF)))
        description.remove(0, 1);
    ObjectNode root = Parser(description).ParseRoot();
    // The text is not needed once parsed; where the caller handed it over, its
    // memory goes back before the components are made.
    description = QString();
    Builder(form, options).Build(std::move(root));
}

namespace {

// What a file that is not a regular one is, for the message that refuses it.
QString KindOfFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe, not a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket, not a regular file");
    return QStringLiteral("not a regular file");
}

[[noreturn]] void NotARegularFile(const QString& path, mode_t mode)
{
    throw EFormReadError(QStringLiteral("cannot open form description %1: it is %2")
                             .arg(QuotedFormText(path), KindOfFile(mode)));
}

// Only a regular file holds a description. Opening a named pipe for reading
// waits for a writer, for ever if none comes, so the file is opened without
// waiting and then examined through the same descriptor: what is checked is
// what is read, even if the name is pointed elsewhere in between.
void OpenDescription(QFile& file, const QString& path)
{
    // Compiled-in resources are not in the file system.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EFormReadError(QStringLiteral("cannot open form description %1: %2")
                                     .arg(QuotedFormText(path), file.errorString()));
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than "no such
        // device".
        struct stat info {};
        if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            NotARegularFile(path, info.st_mode);
        throw EFormReadError(
            QStringLiteral("cannot open form description %1: %2")
                .arg(QuotedFormText(path), QString::fromLocal8Bit(std::strerror(error))));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw EFormReadError(
            QStringLiteral("cannot open form description %1: %2")
                .arg(QuotedFormText(path), QString::fromLocal8Bit(std::strerror(error))));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        NotARegularFile(path, info.st_mode);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The file owns the descriptor from here on, and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw EFormReadError(QStringLiteral("cannot open form description %1: %2")
                                 .arg(QuotedFormText(path), file.errorString()));
}

} // namespace

void ReadFormFile(QObject* form, const QString& path, const FormReadOptions& options)
{
    QFile file;
    OpenDescription(file, path);
    // Reading stops past the limit, so that a huge file, or one that keeps
    // growing, is refused rather than read into memory.
    QByteArray bytes = file.read(kMaxFormFileSize + 1);
    if (bytes.size() > kMaxFormFileSize)
        throw EFormReadError(QStringLiteral("form description %1 is larger than %2 bytes")
                                 .arg(QuotedFormText(path))
                                 .arg(kMaxFormFileSize));
    QString text = FormDescriptionText(bytes);
    bytes = QByteArray();
    ReadForm(form, std::move(text), options);
}
