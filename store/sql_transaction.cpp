#include "store/sql_transaction.h"

namespace lajota::store {

SqlTransaction::SqlTransaction(QSqlDatabase& database)
    : m_database(database), m_open(database.transaction()) {
    if (!m_open) m_error = database.lastError();
}

SqlTransaction::~SqlTransaction() {
    if (m_open) m_database.rollback();
}

bool SqlTransaction::commit() {
    if (!m_open) return false;
    m_open = false;
    if (m_database.commit()) return true;
    m_error = m_database.lastError();
    m_database.rollback();
    return false;
}

}  // namespace lajota::store
