// Content-line reading and writing (see contentlines.h).
#include "platform/exchange/contentlines.h"

#include <QByteArrayView>

namespace {
// Replaces each '=' followed by two hex digits with that byte, so "=41" becomes the single byte
// 0x41; an '=' without two readable hex digits after it is copied as is. Soft line breaks never
// reach here, because unfold has already joined them.
QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        // Needs two more bytes after the '=', so a trailing "=" or "=4" is kept literally.
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                i += 2;
                continue;
            }
        }
        out.append(in[i]);
    }
    return out;
}

struct RawLine
{
    int line;
    QByteArray text;
    bool qp; // its parameters name quoted-printable, so a final '=' joins the next line
};

// Only the part before the first colon is searched, in any case, so both ENCODING=QUOTED-PRINTABLE
// and a bare 2.1 QUOTED-PRINTABLE parameter count; a value that merely mentions it does not.
bool namesQuotedPrintable(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// Unfolds continuation lines (leading space or tab) and soft line breaks of quoted-printable.
// false (with the line) when a logical line grows past kMaxLineLength.
bool unfold(const QByteArray &text, QList<RawLine> *out, int *errorLine)
{
    // from is the start of the next physical line and number is its 1-based line; blank lines are
    // counted but not kept, so the stored numbers still match the file.
    qsizetype from = 0;
    int number = 0;
    // The <= lets a final line without a newline be read; text ending in '\n' yields one extra
    // empty line, which is dropped as blank.
    while (from <= text.size()) {
        qsizetype end = text.indexOf('\n', from);
        if (end < 0)
            end = text.size();
        ++number;
        QByteArrayView l(text.constData() + from, end - from);
        from = end + 1;
        if (l.endsWith('\r'))
            l.chop(1);
        // Folding wins over a soft break: a line starting with space or tab continues the previous
        // logical line without that first character, whatever the previous line ends with.
        if ((l.startsWith(' ') || l.startsWith('\t')) && !out->isEmpty()) {
            out->last().text.append(l.sliced(1));
        } else if (!out->isEmpty() && out->last().qp && out->last().text.endsWith('=')) {
            out->last().text.chop(1);
            out->last().text.append(l);
        } else {
            // A new logical line; its quoted-printable flag is decided now, from its own head, so
            // that later joins know whether a final '=' breaks.
            if (!l.trimmed().isEmpty()) {
                const QByteArray line = l.toByteArray();
                out->append({number, line, namesQuotedPrintable(line)});
            }
            continue;
        }
        // Checked after every join, so a long run of continuations stops as soon as it grows too
        // long.
        if (out->last().text.size() > CContentLines::kMaxLineLength) {
            *errorLine = out->last().line;
            return false;
        }
    }
    // A line that was never joined skips the check above through the continue, so every kept line
    // is checked once more here.
    for (const RawLine &r : std::as_const(*out)) {
        if (r.text.size() > CContentLines::kMaxLineLength) {
            *errorLine = r.line;
            return false;
        }
    }
    return true;
}
} // namespace

bool CContentLine::hasType(const QString &type) const
{
    // TYPE may repeat and each value may be a comma list, so both TYPE=HOME,WORK and two bare
    // words match "work".
    for (const QString &v : params.values(QStringLiteral("TYPE")))
        for (const QString &part : v.split(QLatin1Char(',')))
            if (part.trimmed().compare(type, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool CContentLines::parse(const QByteArray &text, QList<CContentLine> *lines, int *errorLine, QString *error)
{
    QByteArray body = text;
    // A leading UTF-8 byte-order mark is dropped so that it does not become part of the first
    // name.
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.mid(3);
    QList<RawLine> raws;
    if (!unfold(body, &raws, errorLine)) {
        *error = QStringLiteral("line longer than %1 MiB").arg(kMaxLineLength >> 20);
        return false;
    }
    for (const RawLine &raw : std::as_const(raws)) {
        // Text formats have no NUL; the C readers behind this one would stop at it.
        if (raw.text.contains('\0')) {
            *errorLine = raw.line;
            *error = QStringLiteral("NUL byte in the line");
            return false;
        }
        // The colon that ends the name and parameters lies outside double quotes.
        int colon = -1;
        bool quoted = false;
        for (int i = 0; i < raw.text.size(); ++i) {
            if (raw.text[i] == '"')
                quoted = !quoted;
            else if (raw.text[i] == ':' && !quoted) {
                colon = i;
                break;
            }
        }
        // A colon at position 0 means there is no name, and -1 means there is no colon outside
        // quotes; both are faults at that line.
        if (colon <= 0) {
            *errorLine = raw.line;
            *error = QStringLiteral("not a property line: \"%1\"").arg(QString::fromUtf8(raw.text.left(40)));
            return false;
        }
        CContentLine cl;
        cl.line = raw.line;
        // head[0] is the name and each later part is one parameter; the split happens at every
        // ';', quoted or not.
        const QList<QByteArray> head = raw.text.left(colon).split(';');
        QString name = QString::fromUtf8(head.first()).trimmed().toUpper();
        // Only the text after the last dot is kept, so a grouped "item1.TEL" reads as TEL.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            name = name.mid(dot + 1);
        if (name.isEmpty()) {
            *errorLine = raw.line;
            *error = QStringLiteral("property without a name");
            return false;
        }
        cl.name = name;
        QString charset;
        bool qp = false;
        for (int i = 1; i < head.size(); ++i) {
            const QString p = QString::fromUtf8(head[i]).trimmed();
            const int eq = p.indexOf(QLatin1Char('='));
            // A parameter without '=' is a bare 2.1 word and is stored under TYPE, so
            // "TEL;HOME;VOICE:x" gives TYPE=HOME and TYPE=VOICE.
            const QString key = eq < 0 ? QStringLiteral("TYPE") : p.left(eq).toUpper();
            QString val = eq < 0 ? p : p.mid(eq + 1);
            // Surrounding double quotes are removed; a lone '"' is kept, since the size must be at
            // least 2.
            if (val.startsWith(QLatin1Char('"')) && val.endsWith(QLatin1Char('"')) && val.size() >= 2)
                val = val.mid(1, val.size() - 2);
            if (key == QLatin1String("ENCODING") && val.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
                qp = true;
            else if (eq < 0 && val.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
                qp = true;
            if (key == QLatin1String("CHARSET"))
                charset = val;
            cl.params.insert(key, val);
        }
        QByteArray value = raw.text.mid(colon + 1);
        if (qp)
            value = decodeQuotedPrintable(value);
        // Values are UTF-8 unless a CHARSET other than UTF-8 is named; any such charset is read as
        // Latin-1, whatever its name.
        cl.value = charset.isEmpty() || charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
                       ? QString::fromUtf8(value)
                       : QString::fromLatin1(value);
        lines->append(cl);
    }
    return true;
}

QString CContentLines::unescape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash takes the next character literally, except n or N, which become a line
        // break; a final lone backslash is kept.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            out += (n == QLatin1Char('n') || n == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : n;
        } else {
            out += c;
        }
    }
    return out;
}

QString CContentLines::escape(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        // Backslash, comma and semicolon each get a backslash before them; a line break becomes
        // backslash-n and carriage returns are dropped, so unescape gives back the text without
        // its CRs.
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
            continue;
        }
        if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

QStringList CContentLines::split(const QString &value, QChar separator)
{
    QStringList parts;
    QString cur;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // An escaped pair is copied whole and still escaped, so a separator after a backslash does
        // not split: "a\,b,c" split at ',' gives "a,b" and "c".
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            cur += c;
            cur += value[++i];
        } else if (c == separator) {
            parts << unescape(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last part is always added, so an empty value gives one empty part and a trailing
    // separator gives an empty last part.
    parts << unescape(cur);
    return parts;
}

QByteArray CContentLines::fold(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    int width = 0;
    for (int i = 0; i < utf8.size(); ++i) {
        // Breaks only before a byte that starts a UTF-8 character, never inside one; width counts
        // bytes, with the leading space of each continuation line counting as 1, so a break comes
        // at the first character start once 74 bytes are on the line.
        const bool continuation = (uchar(utf8[i]) & 0xC0) == 0x80;
        if (width >= 74 && !continuation) {
            out += "\r\n ";
            width = 1;
        }
        out += utf8[i];
        ++width;
    }
    out += "\r\n";
    return out;
}
