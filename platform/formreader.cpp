/*
 * Reads a textual form description and applies it to a live form. The Lexer cuts the text into
 * tokens, the Parser turns them into a tree of ObjectNode, and the Builder walks that tree,
 * creating components through ClassRegistry and writing properties through Qt's meta-object
 * system. Parsing finishes before the form is touched, so a syntax error leaves it unchanged.
 * References between components wait until the whole tree exists, and Loaded is called once they
 * are resolved. If building fails, the created components are deleted and the error goes on to the
 * caller.
 */
#include "formreader.h"

#include "colors.h"
#include "component.h"
#include "registry.h"

#include <QFile>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// ---- Syntax ---------------------------------------------------------------

struct Position {
    // Both numbers count from 1; ReadFormFile uses 0, 0 for an error that has no place in the
    // text.
    int line = 1;
    int column = 1;
};

// Being noreturn, it lets a function that must give a value end in a call to it, as ParseValue
// does.
[[noreturn]] void Fail(Position at, const QString& problem)
{
    throw EFormReadError(at.line, at.column, problem);
}

// The kind tells which of the other fields is filled. A fresh token is already an End token, which
// Next relies on when the text runs out.
struct Token {
    enum Kind { End, Ident, Integer, Float, String, Symbol, Binary };
    Kind kind = End;
    QString text;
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

    // The first character after the blanks picks the reader. At the end of the text it can be
    // called again and again and keeps giving End.
    Token Next()
    {
        SkipBlanks();
        Token t;
        // Taken after the blanks, so an error points at the token itself and not at the space
        // before it.
        t.at = m_pos;
        if (AtEnd())
            return t;
        const QChar c = Peek();
        if (c.isLetter() || c == QLatin1Char('_'))
            return ReadIdent(t);
        // A sign starts a number only when a digit or '$' follows. A lone '+' must come out as a
        // symbol, because ParseValue uses it to join strings.
        if (c.isDigit() || c == QLatin1Char('$') ||
            ((c == QLatin1Char('-') || c == QLatin1Char('+')) && (PeekAt(1).isDigit() || PeekAt(1) == QLatin1Char('$'))))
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
    // Past the end it gives a null character, which matches none of the tests, so looking ahead
    // needs no check of its own.
    QChar PeekAt(int offset) const
    {
        const qsizetype i = m_index + offset;
        return i < m_text.size() ? m_text[i] : QChar();
    }
    // The one place that moves through the text, which keeps line and column true. It does not
    // check for the end, so the caller must have made sure that a character is left.
    QChar Advance()
    {
        const QChar c = m_text[m_index++];
        if (c == QLatin1Char('\n')) {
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
                // Stops in front of the line break and leaves it to the outer loop, which skips it
                // as a blank.
                while (!AtEnd() && Peek() != QLatin1Char('\n'))
                    Advance();
            } else {
                break;
            }
        }
    }

    Token ReadIdent(Token& t)
    {
        t.kind = Token::Ident;
        // A dot belongs to the name only when a letter follows, so "Font.Name" arrives as one
        // token, and Resolve splits it later.
        while (!AtEnd() && (Peek().isLetterOrNumber() || Peek() == QLatin1Char('_') ||
                            (Peek() == QLatin1Char('.') && PeekAt(1).isLetter())))
            t.text += Advance();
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
            // The digits are gathered without the sign, which is applied afterwards: "-$10" gives
            // -16. A '$' without digits, or a value too large for 64 signed bits, fails the
            // conversion and is reported.
            while (!AtEnd() && isxdigit(Peek().toLatin1()))
                hex += Advance();
            bool ok = false;
            t.kind = Token::Integer;
            t.integer = hex.toLongLong(&ok, 16) * (s == QLatin1String("-") ? -1 : 1);
            if (!ok)
                Fail(t.at, QStringLiteral("malformed hexadecimal number"));
            return t;
        }
        bool isFloat = false;
        while (!AtEnd() && Peek().isDigit())
            s += Advance();
        // The point needs a digit after it, so "1.5" is one real number, but "1." ends as the
        // integer 1 and leaves the dot as a symbol.
        if (Peek() == QLatin1Char('.') && PeekAt(1).isDigit()) {
            isFloat = true;
            s += Advance();
            while (!AtEnd() && Peek().isDigit())
                s += Advance();
        }
        // An exponent makes the number real even without a point. One without digits, as in "1e",
        // is caught by the failed conversion below.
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
            Fail(t.at, QStringLiteral("malformed number '%1'").arg(s));
        return t;
    }

    // 'text', ''  for a quote inside, and #13-style codes, joined without blanks.
    Token ReadString(Token& t)
    {
        t.kind = Token::String;
        // Pieces that touch form one token: 'a'#13#10'b' gives four characters. The first
        // character that opens no new piece, a blank included, ends the token.
        while (!AtEnd()) {
            if (Peek() == QLatin1Char('\'')) {
                // Remembers the opening quote, so that an unterminated string is reported where it
                // began.
                const Position start = m_pos;
                Advance();
                for (;;) {
                    if (AtEnd() || Peek() == QLatin1Char('\n'))
                        Fail(start, QStringLiteral("unterminated string"));
                    const QChar c = Advance();
                    if (c == QLatin1Char('\'')) {
                        // Two quotes in a row stand for one: in 'It''s' the second is skipped and
                        // the first added to the text. A single quote closes the piece.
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
                // The number is one UTF-16 unit, so a character beyond 0xFFFF is written as two
                // codes: #55357#56832 gives U+1F600.
                t.text += QChar(char16_t(digits.toUInt()));
            } else {
                break;
            }
        }
        return t;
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
            // Blanks and line breaks between digits do not count, so long data can run over many
            // lines.
            if (c.isSpace())
                continue;
            if (!isxdigit(c.toLatin1()))
                Fail(start, QStringLiteral("binary data holds '%1', not a hexadecimal digit").arg(c));
            hex += c.toLatin1();
        }
        // Two digits make one byte, as "0A1B" makes two bytes. An odd count is refused here,
        // because fromHex would accept it without complaint.
        if (hex.size() % 2)
            Fail(start, QStringLiteral("binary data has an odd number of hexadecimal digits"));
        t.binary = QByteArray::fromHex(hex);
        return t;
    }

    QString m_text;
    qsizetype m_index = 0;
    Position m_pos;
};

// Value and Property contain each other. This works because a std::vector member may name an
// element type that is not yet complete.
struct Property;

// As with Token, the kind tells which fields hold the value. The position is that of the value's
// first token.
struct Value {
    enum Kind { Integer, Float, String, Ident, Set, List, Collection, Binary };
    Kind kind = Integer;
    Position at;
    qint64 integer = 0;
    double real = 0;
    QString text;
    QStringList idents;
    // Runs parallel to idents: entry i is where element i stood, so that Write can point at the
    // one wrong name in a set.
    std::vector<Position> identsAt;
    std::vector<Value> items;
    std::vector<std::vector<Property>> collection;
    QByteArray binary;
};

// Has two positions: its own is that of the name, and the value carries another. Errors use
// whichever is at fault.
struct Property {
    QString name;
    Value value;
    Position at;
};

// Properties and children are kept in separate lists, so their order relative to each other in the
// text is lost; Fill handles all the properties first.
struct ObjectNode {
    QString name;
    QString className;
    Position at;
    std::vector<Property> properties;
    std::vector<ObjectNode> children;
};

// A recursive descent parser with one token of lookahead. Each method that reads a construct
// starts with m_token on its first token and leaves it on the one after its last; a new one must
// do the same.
class Parser {
public:
    explicit Parser(const QString& text)
        : m_lexer(text)
    {
        // Loads the first token, as the parsing methods expect. A malformed first token therefore
        // throws from the constructor.
        Shift();
    }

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
    // Keywords are ordinary identifiers to the Lexer and are recognised here, in any case: "END"
    // closes an object as "end" does.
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
        case Token::End: return QStringLiteral("the end of the text");
        case Token::String: return QStringLiteral("a string");
        case Token::Binary: return QStringLiteral("binary data");
        default: return QStringLiteral("'%1'").arg(m_token.kind == Token::Integer ? QString::number(m_token.integer) : m_token.text);
        }
    }
    void Expect(char c)
    {
        if (!IsSymbol(c))
            Fail(m_token.at, QStringLiteral("'%1' expected but %2 found").arg(QLatin1Char(c)).arg(Describe()));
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

    ObjectNode ParseObject()
    {
        ObjectNode node;
        node.at = m_token.at;
        // The three opening words are treated alike, and the tree does not keep which one was
        // used.
        if (!IsWord("object") && !IsWord("inherited") && !IsWord("inline"))
            Fail(m_token.at, QStringLiteral("'object' expected but %1 found").arg(Describe()));
        Shift();
        node.name = ExpectIdent(QStringLiteral("a component name"));
        Expect(':');
        node.className = ExpectIdent(QStringLiteral("a class name"));
        for (;;) {
            // Reported at the object's start, since the end of the text would not show which
            // object lacks its "end".
            if (m_token.kind == Token::End)
                Fail(node.at, QStringLiteral("object '%1' is not closed by 'end'").arg(node.name));
            // The keywords must be tested before ParseProperty, which would take "end" for the
            // name of a property.
            if (IsWord("end")) {
                Shift();
                return node;
            }
            if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
                node.children.push_back(ParseObject());
                continue;
            }
            node.properties.push_back(ParseProperty());
        }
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

    // Chooses by the current token alone. A symbol that opens no set, list or collection, or the
    // end of the text, falls out of the switch to the error at the bottom.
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
        case Token::String:
            v.kind = Value::String;
            v.text = m_token.text;
            Shift();
            // Long strings continue on the next line after a '+'.
            while (IsSymbol('+')) {
                Shift();
                if (m_token.kind != Token::String)
                    Fail(m_token.at, QStringLiteral("a string expected after '+'"));
                v.text += m_token.text;
                Shift();
            }
            return v;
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
            if (IsSymbol('['))
                return ParseSet(v);
            if (IsSymbol('('))
                return ParseList(v);
            if (IsSymbol('<'))
                return ParseCollection(v);
            break;
        case Token::End: break;
        }
        Fail(m_token.at, QStringLiteral("a value expected but %1 found").arg(Describe()));
    }

    // Called with v already carrying its position and with '[' still the current token, which the
    // first Shift consumes. ParseList and ParseCollection work the same way.
    Value ParseSet(Value& v)
    {
        v.kind = Value::Set;
        Shift();
        while (!IsSymbol(']')) {
            if (m_token.kind == Token::End)
                Fail(v.at, QStringLiteral("set is not closed by ']'"));
            v.identsAt.push_back(m_token.at);
            v.idents << ExpectIdent(QStringLiteral("a set element"));
            // A comma may also stand before the closing bracket: [a, b,] reads like [a, b]. An
            // empty [] is valid and gives no elements.
            if (IsSymbol(','))
                Shift();
            else if (!IsSymbol(']'))
                Fail(m_token.at, QStringLiteral("',' or ']' expected but %1 found").arg(Describe()));
        }
        Shift();
        return v;
    }

    Value ParseList(Value& v)
    {
        v.kind = Value::List;
        Shift();
        while (!IsSymbol(')')) {
            if (m_token.kind == Token::End)
                Fail(v.at, QStringLiteral("list is not closed by ')'"));
            // Items follow one another without commas. ('a' 'b') holds two strings, but ('a' +
            // 'b') holds one, as ParseValue joins them.
            v.items.push_back(ParseValue());
        }
        Shift();
        return v;
    }

    // Reads "<item Name = value end item ... end>". Items have neither a name nor a class, just
    // properties, and "<>" is an empty collection.
    Value ParseCollection(Value& v)
    {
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
        return v;
    }

    Lexer m_lexer;
    Token m_token;
};

// ---- Building ---------------------------------------------------------------

struct PendingReference {
    // Becomes null if the object is destroyed before the reference is resolved, which
    // ResolveReferences checks.
    QPointer<QObject> target;
    QMetaProperty property;
    QString name;
    Position at;
};

// Builds one form from one tree. m_created feeds the name search and Rollback, m_loading lists who
// gets Loaded at the end, and m_references holds the links to set once everything exists.
class Builder {
public:
    explicit Builder(QObject* form)
        : m_form(form)
    {
    }

    void Build(const ObjectNode& root)
    {
        // The names must match apart from case; a description written for a base class of the form
        // is refused.
        const QString formClass = QLatin1String(m_form->metaObject()->className());
        if (root.className.compare(formClass, Qt::CaseInsensitive) != 0)
            Fail(root.at, QStringLiteral("the description is for class '%1', but the form is a '%2'")
                              .arg(root.className, formClass));
        m_form->setObjectName(root.name);
        // The form goes in first and the components follow as they are created, so Loaded reaches
        // a container before what it contains.
        m_loading.push_back(m_form);
        SetLoading(m_form, true);
        // Whatever is thrown, the created components are removed before the error travels on.
        // Properties already written to the form itself keep their new values.
        try {
            Fill(m_form, root);
            ResolveReferences();
        } catch (...) {
            Rollback();
            throw;
        }
        // Everything is in place: each component finishes its own loading.
        for (const QPointer<QObject>& object : m_loading)
            if (object)
                if (TComponent* c = TComponent::From(object.data()))
                    c->Loaded();
    }

private:
    static void SetLoading(QObject* object, bool on)
    {
        if (TComponent* c = TComponent::From(object))
            c->SetComponentStateFlag(Vcl::csLoading, on);
    }

    void Rollback()
    {
        // Goes backwards, so children are deleted before the parents created ahead of them. An
        // object that is already gone reads as null, and deleting null does nothing.
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
            delete it->data();
        SetLoading(m_form, false);
    }

    // Writes an object's own properties before creating its children, then goes down into each
    // child in the order of the text.
    void Fill(QObject* object, const ObjectNode& node)
    {
        for (const Property& p : node.properties)
            Assign(object, p);
        for (const ObjectNode& child : node.children)
            Fill(Create(object, child), child);
    }

    QObject* Create(QObject* container, const ObjectNode& node)
    {
        if (!ClassRegistry::Has(node.className))
            Fail(node.at, QStringLiteral("unknown class '%1'").arg(node.className));
        // Names must be unique in the whole form, not just within one container, since references
        // find components by name alone.
        if (Find(node.name))
            Fail(node.at, QStringLiteral("a component named '%1' already exists").arg(node.name));
        // Null when the container is not a widget; a control cannot be placed there and is refused
        // below.
        auto* parent = qobject_cast<QWidget*>(container);
        QObject* object = ClassRegistry::Create(node.className, parent, m_form);
        // Recorded before the checks that follow, so that Rollback also deletes an object one of
        // them refuses.
        m_created.push_back(object);
        m_loading.push_back(object);
        if (!parent && object->isWidgetType())
            Fail(node.at, QStringLiteral("control '%1' must be placed on a control").arg(node.name));
        // A non-visual component without a parent goes under the form, so that it is destroyed
        // with it.
        if (!object->isWidgetType() && !object->parent())
            object->setParent(m_form);
        object->setObjectName(node.name);
        // Set before Fill writes the first property, so setters can tell that the component is
        // still being loaded.
        SetLoading(object, true);
        if (TComponent* c = TComponent::From(object))
            c->SetOwner(TComponent::From(m_form));
        return object;
    }

    // Searches without regard to case and includes the form itself, so a component can neither
    // take the form's name nor be kept from referring to it.
    QObject* Find(const QString& name) const
    {
        if (m_form->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return m_form;
        for (const QPointer<QObject>& object : m_created)
            if (object && object->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return object.data();
        return nullptr;
    }

    static int FindProperty(const QMetaObject* meta, const QString& name)
    {
        // An exact match goes first, so of two properties that differ only in case the one spelled
        // as in the text is chosen.
        const int exact = meta->indexOfProperty(name.toLatin1().constData());
        if (exact >= 0)
            return exact;
        for (int i = 0; i < meta->propertyCount(); ++i)
            if (name.compare(QLatin1String(meta->property(i).name()), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // Follows "Font.Name" to the Font object and its Name property.
    std::pair<QObject*, QMetaProperty> Resolve(QObject* object, const Property& p)
    {
        const QStringList parts = p.name.split(QLatin1Char('.'));
        QObject* target = object;
        // Each part but the last must lead to an object, on which the next part is looked up. For
        // "Font.Name" the first turn reads the Font object and the second returns it together with
        // its Name property.
        for (int i = 0; i < parts.size(); ++i) {
            const int index = FindProperty(target->metaObject(), parts[i]);
            // The message quotes the path as far as the part that failed: for "Font.Size.X" with
            // no Size it names "Font.Size".
            if (index < 0)
                Fail(p.at, QStringLiteral("unknown property '%1' of %2 '%3'")
                               .arg(parts.mid(0, i + 1).join(QLatin1Char('.')),
                                    QLatin1String(object->metaObject()->className()),
                                    object->objectName()));
            const QMetaProperty property = target->metaObject()->property(index);
            if (i + 1 == parts.size())
                return {target, property};
            QObject* inner = property.metaType().flags() & QMetaType::PointerToQObject
                                 ? property.read(target).value<QObject*>()
                                 : nullptr;
            if (!inner)
                Fail(p.at, QStringLiteral("property '%1' has no sub-properties").arg(parts[i]));
            target = inner;
        }
        // split gives at least one part, and the turn for the last part either fails or returns.
        Q_UNREACHABLE();
    }

    void Assign(QObject* object, const Property& p)
    {
        auto [target, property] = Resolve(object, p);
        try {
            Write(target, property, p);
        } catch (const EFormReadError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(p.at, QStringLiteral("property '%1': %2").arg(p.name, QString::fromUtf8(error.what())));
        }
    }

    [[noreturn]] static void WrongType(const Property& p, const QString& expected)
    {
        Fail(p.value.at, QStringLiteral("value of the wrong type for property '%1': %2 expected")
                             .arg(p.name, expected));
    }

    void WriteChecked(QObject* target, const QMetaProperty& property, const Property& p,
                      const QVariant& value)
    {
        // write also gives false when the value cannot be converted to the property's type.
        if (!property.isWritable() || !property.write(target, value))
            Fail(p.at, QStringLiteral("property '%1' cannot be assigned").arg(p.name));
    }

    // Picks the conversion by the property's type and checks that the value's kind suits it.
    // Events, sets, enumerations and objects are sorted out before the switch, which knows just
    // the built-in types.
    void Write(QObject* target, const QMetaProperty& property, const Property& p)
    {
        const Value& v = p.value;
        const QMetaType type = property.metaType();
        if (EventTypes::IsEventType(type))
            return BindEvent(target, property, p);
        // Must come before the enumeration test, because Qt counts a flag type as an enumeration
        // too.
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
                    Fail(v.identsAt[size_t(i)], QStringLiteral("'%1' is not an element of %2")
                                                    .arg(ident, QLatin1String(e.name())));
                // [fsBold, fsItalic] gives 0x1 | 0x2 = 3, and an empty set gives 0. Element names
                // must match in case, unlike property names.
                bits |= bit;
            }
            return WriteChecked(target, property, p, bits);
        }
        if (property.isEnumType()) {
            if (v.kind != Value::Ident)
                WrongType(p, QStringLiteral("an identifier of %1").arg(QLatin1String(property.enumerator().name())));
            bool ok = false;
            const int value = property.enumerator().keyToValue(v.text.toLatin1().constData(), &ok);
            if (!ok)
                Fail(v.at, QStringLiteral("'%1' is not a value of %2").arg(v.text, QLatin1String(property.enumerator().name())));
            return WriteChecked(target, property, p, value);
        }
        if (type.flags() & QMetaType::PointerToQObject) {
            // A collection is filled inside the object the property already holds; the property
            // itself is not written.
            if (v.kind == Value::Collection)
                return FillCollection(property.read(target).value<QObject*>(), p);
            if (v.kind != Value::Ident)
                WrongType(p, QStringLiteral("the name of a component"));
            // The named component may stand further down in the text, so the assignment waits for
            // ResolveReferences.
            m_references.push_back({target, property, v.text, v.at});
            return;
        }
        switch (type.id()) {
        case QMetaType::Bool:
            if (v.kind == Value::Ident && !v.text.compare(QLatin1String("True"), Qt::CaseInsensitive))
                return WriteChecked(target, property, p, true);
            if (v.kind == Value::Ident && !v.text.compare(QLatin1String("False"), Qt::CaseInsensitive))
                return WriteChecked(target, property, p, false);
            // WrongType does not return, so control cannot run on into the next case; the same
            // holds for the cases below.
            WrongType(p, QStringLiteral("True or False"));
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // The value travels as a 64-bit integer, and the property's write converts it to the
            // narrower type.
            if (v.kind == Value::Integer)
                return WriteChecked(target, property, p, QVariant(v.integer));
            // Colours are stored in integer properties, so an identifier is accepted here if it
            // names one, such as clBtnFace.
            if (v.kind == Value::Ident)
                if (const auto color = IdentToColor(v.text))
                    return WriteChecked(target, property, p, QVariant(int(*color)));
            WrongType(p, QStringLiteral("an integer"));
        case QMetaType::Double:
        case QMetaType::Float:
            // A whole number such as 12 reaches this point as an Integer, so real properties have
            // to accept both kinds.
            if (v.kind == Value::Integer)
                return WriteChecked(target, property, p, double(v.integer));
            if (v.kind == Value::Float)
                return WriteChecked(target, property, p, v.real);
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
                    Fail(item.at, QStringLiteral("value of the wrong type in list '%1': a string expected").arg(p.name));
                list << item.text;
            }
            return WriteChecked(target, property, p, list);
        }
        case QMetaType::QByteArray:
            if (v.kind == Value::Binary)
                return WriteChecked(target, property, p, v.binary);
            WrongType(p, QStringLiteral("binary data in braces"));
        default:
            Fail(p.at, QStringLiteral("property '%1' of type %2 cannot be read from a form description")
                           .arg(p.name, QLatin1String(type.name())));
        }
    }

    // Works on any object that offers Clear and Add by name through the meta-object system,
    // without knowing its class. Add has to return the new item as a QObject pointer.
    void FillCollection(QObject* collection, const Property& p)
    {
        if (!collection)
            Fail(p.at, QStringLiteral("property '%1' holds no collection").arg(p.name));
        // Existing items are dropped first, so the description replaces the contents and does not
        // add to them.
        QMetaObject::invokeMethod(collection, "Clear", Qt::DirectConnection);
        for (const std::vector<Property>& item : p.value.collection) {
            QObject* created = nullptr;
            if (!QMetaObject::invokeMethod(collection, "Add", Qt::DirectConnection,
                                           Q_RETURN_ARG(QObject*, created)) ||
                !created)
                Fail(p.at, QStringLiteral("property '%1' is not a collection").arg(p.name));
            // Items go through Assign like components, so they can hold dotted names, events,
            // references and further collections. They are not entered in m_created, so a
            // reference cannot name one.
            for (const Property& itemProperty : item)
                Assign(created, itemProperty);
        }
    }

    void BindEvent(QObject* target, const QMetaProperty& property, const Property& p)
    {
        if (p.value.kind != Value::Ident)
            WrongType(p, QStringLiteral("the name of a handler method"));
        const QMetaObject* meta = m_form->metaObject();
        const QByteArray wanted = p.value.text.toLatin1();
        bool named = false;
        // Overloads share a name, so the search goes on past one that does not fit. The named flag
        // records that the name was found, which lets the error tell wrong arguments from an
        // unknown handler.
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() != wanted)
                continue;
            named = true;
            if (EventTypes::Fits(property.metaType(), method))
                return WriteChecked(target, property, p,
                                    EventTypes::MakeHandler(property.metaType(), m_form, method));
        }
        Fail(p.value.at, named ? QStringLiteral("handler '%1' of %2 does not take the arguments of event '%3'")
                                     .arg(p.value.text, QLatin1String(meta->className()), p.name)
                               : QStringLiteral("unknown handler '%1': %2 has no such slot or invokable method")
                                     .arg(p.value.text, QLatin1String(meta->className())));
    }

    // Runs after Fill has created the whole tree, so the order of the components in the text does
    // not matter.
    void ResolveReferences()
    {
        for (const PendingReference& ref : m_references) {
            QObject* found = Find(ref.name);
            if (!found)
                Fail(ref.at, QStringLiteral("unresolved reference to '%1'").arg(ref.name));
            const QMetaObject* expected = ref.property.metaType().metaObject();
            // The class has to be checked here, because the QVariant below takes the pointer as
            // the property's type without any conversion or test.
            if (expected && !found->metaObject()->inherits(expected))
                Fail(ref.at, QStringLiteral("'%1' is a %2, not a %3")
                                 .arg(ref.name, QLatin1String(found->metaObject()->className()),
                                      QLatin1String(expected->className())));
            QVariant value(ref.property.metaType(), &found);
            if (!ref.target || !ref.property.write(ref.target.data(), value))
                Fail(ref.at, QStringLiteral("property '%1' cannot be assigned").arg(QLatin1String(ref.property.name())));
        }
    }

    QObject* m_form;
    // Guarded pointers, because deleting a parent also destroys its children, and their entries
    // must then read as null.
    std::vector<QPointer<QObject>> m_created;
    std::vector<QPointer<QObject>> m_loading;
    std::vector<PendingReference> m_references;
};

} // namespace

void ReadForm(QObject* form, const QString& description)
{
    // The parser has finished by the time a Builder exists, so no component is created for a text
    // that does not parse.
    const ObjectNode root = Parser(description).ParseRoot();
    Builder(form).Build(root);
}

void ReadFormFile(QObject* form, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFormReadError(0, 0, QStringLiteral("cannot open form description %1").arg(path));
    // The bytes are decoded as UTF-8 first, so columns in error messages count characters of the
    // decoded text, not bytes of the file.
    ReadForm(form, QString::fromUtf8(file.readAll()));
}
