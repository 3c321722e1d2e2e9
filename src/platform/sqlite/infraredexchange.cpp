// Infrared file exchange (see infraredexchange.h).
#include "platform/sqlite/infraredexchange.h"

CInfraredExchange::CInfraredExchange(std::shared_ptr<CStoreConnection> connection, QString inbox, QString outbox)
    : m_connection(std::move(connection)), m_inbox(std::move(inbox)), m_outbox(std::move(outbox))
{
}

CInfraredExchange::Result CInfraredExchange::receive()
{
    return {};
}

bool CInfraredExchange::beam(ObjectId)
{
    return false;
}
