#pragma once

#include <QSqlDatabase>
#include <QSqlError>

namespace lajota::store {

// One transaction on a connection: begun when made, rolled back when it goes
// out of scope without a successful commit.
class SqlTransaction {
public:
    explicit SqlTransaction(QSqlDatabase& database);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool isOpen() const { return m_open; }
    // Commits; on failure rolls back. False when the transaction was not open.
    bool commit();
    // Why the transaction could not begin or commit.
    QSqlError error() const { return m_error; }

private:
    QSqlDatabase& m_database;
    bool m_open;
    QSqlError m_error;
};

}  // namespace lajota::store
