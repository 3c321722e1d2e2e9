// CCategoryTable: reading "\Categories Database" and the shared property helpers.
#include "sidefiles/categorytable.h"

#include "sidefiles/recordlist.h"
#include "sidefiles/sidefilefolder.h"

#include <algorithm>

// The name is built once, on the first call.
const QString &CCategoryTable::fileName()
{
    static const QString name = QStringLiteral("cgyinfo.kpd");
    return name;
}

void CCategoryTable::loadStored(const CSideFileFolder &folder)
{
    CArchiveReader in = folder.read(fileName());
    bool whole = true;
    // Merging only updates categories already in m_items, so readDatabase must run first; if it
    // has not, every stored record is dropped. Records read before a damaged spot are still
    // merged.
    merge(CRecordList::read<CCategoryItem>(in, &whole));
    m_storedDamaged = !whole;
    m_changed = false;
    m_loaded = true;
}

void CCategoryTable::merge(const QList<CCategoryItem> &stored)
{
    // Walks the store's categories, not the file's: a stored record whose name matches none is
    // dropped. When names repeat, the first stored record wins.
    for (CCategoryItem &item : m_items) {
        const auto match = std::find_if(stored.cbegin(), stored.cend(), [&item](const CCategoryItem &s) {
            return s.m_name.compare(item.m_name, Qt::CaseInsensitive) == 0;
        });
        if (match == stored.cend())
            continue;
        // The stored record wins whole but for the category number: that number is how the
        // store's items name their categories, and a stale one would give them wrong names.
        const std::int32_t number = item.m_categoryId;
        // The whole record is copied, including the stored name's case and record id. Example: the
        // store's "work" with number 3 and a file record "Work" with number 7 and a blue colour
        // become "Work", blue, number 3.
        item = *match;
        item.m_categoryId = number;
    }
}

bool CCategoryTable::save(const CSideFileFolder &folder) const
{
    // Without an opened database the table is empty, and saving it would replace every stored
    // colour and icon with nothing.
    if (!m_loaded || !m_databaseOpened || (m_storedDamaged && !m_changed))
        return false;
    CArchiveWriter out;
    CRecordList::write(out, m_items);
    return folder.write(fileName(), out);
}

void CCategoryTable::readDatabase(IRecordDatabase *db, bool alreadyOpen,
                                  const std::function<void(const QString &)> &message)
{
    m_items.clear();
    m_databaseOpened = db != nullptr;
    // With a null db and alreadyOpen, both messages are shown: first the seek message, then the
    // open message.
    if (alreadyOpen && (!db || db->seekToBeginning() != 0))
        message(QStringLiteral("Category db : UGHH!!"));
    if (!db) {
        message(QStringLiteral("Unable To open Category db"));
        return;
    }
    const QList<PropTag> tags{kNameTag, kNumberTag};
    QList<CPropValue> values;
    // Reading stops at the first record id that converts to false.
    while (const ObjectId oid = db->readRecord(tags, &values)) {
        CCategoryItem item;
        item.m_recordId = oid;
        // A missing value keeps the default: an empty name, or category number -1.
        if (values.size() > 0)
            item.m_name = propText(values[0]);
        if (values.size() > 1)
            item.m_categoryId = propNumber(values[1]);
        m_items.append(item);
    }
}

int CCategoryTable::indexOfName(const QString &name) const
{
    // A linear search; with duplicate names, the first one wins.
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].m_name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool CCategoryTable::namesFromBitSet(const CPropValue &value, QStringList *names) const
{
    names->clear();
    if (!value.found)
        return false;
    // Present but not a blob means no categories are set, which is a valid answer, so true with an
    // empty list.
    if (propTypeOf(value.tag) != PropType::Blob)
        return true;
    const QByteArray &bits = value.blob;
    for (int i = 0; i < bits.size(); ++i) {
        const auto byte = std::uint8_t(bits[i]);
        for (int j = 0; j < 8; ++j) {
            if (!(byte & (1u << j)))
                continue;
            // Example: byte 1 holding 0x05 sets bits 0 and 2, which are numbers 8 and 10.
            const int number = i * 8 + j;
            // A number with no category adds no name; when numbers repeat, the first category's
            // name is used.
            const auto it = std::find_if(m_items.cbegin(), m_items.cend(),
                                         [number](const CCategoryItem &c) { return c.m_categoryId == number; });
            if (it != m_items.cend())
                names->append(it->m_name);
        }
    }
    // Stable: names equal but for case keep their bit order.
    std::stable_sort(names->begin(), names->end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return true;
}

void CCategoryTable::formatPropValue(const CPropValue &value, QString *text)
{
    // A value not found leaves the caller's text as it was.
    if (!value.found)
        return;
    switch (propTypeOf(value.tag)) {
    case PropType::I2:
    case PropType::I4:
    case PropType::UI2:
    case PropType::UI4:
        *text = QString::number(value.number);
        break;
    case PropType::Text:
        *text = value.text;
        break;
    case PropType::FileTime:
        *text = QStringLiteral("<Date>");
        break;
    case PropType::Blob:
        *text = QStringLiteral("<BLOB>");
        break;
    default:
        break;
    }
}

std::int32_t CCategoryTable::propNumber(const CPropValue &value)
{
    if (!value.found)
        return 0;
    switch (propTypeOf(value.tag)) {
    case PropType::I2:
    case PropType::I4:
    case PropType::UI2:
    case PropType::UI4:
        return value.number; // "%d" read back as decimal gives the value itself
    default:
        break;
    }
    // Any other type is parsed from its text form, so "<Date>", "<BLOB>" and non-numeric text give
    // 0, while the text "42" gives 42.
    QString text;
    formatPropValue(value, &text);
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

QString CCategoryTable::propText(const CPropValue &value)
{
    // Only text-typed values give text; a number value gives an empty string, even though
    // formatPropValue would render it.
    if (propTypeOf(value.tag) != PropType::Text)
        return QString();
    QString text;
    formatPropValue(value, &text);
    return text;
}
