#include "store/sql_transaction.h"

namespace lajota::store {

SqlTransaction::SqlTransaction(QSqlDatabase& database)
    : m_database(database), m_open(database.transaction()) {}

SqlTransaction::~SqlTransaction() {
    if (m_open) m_database.rollback();
}

bool SqlTransaction::commit() {
    if (!m_open) return false;
    m_open = false;
    if (m_database.commit()) return true;
    m_database.rollback();
    return false;
}

}  // namespace lajota::store
