#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace lajota::store::testing {

// A plain connection to a database file, to make or inspect files behind the
// store's back.
class RawDatabase {
public:
    explicit RawDatabase(const QString& fileName);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    // Runs one statement; false (with a test failure) when it fails.
    bool exec(const QString& statement);
    // The rows a query gives, each as its column values; empty when it fails.
    QList<QVariantList> rows(const QString& query);
    // The first column of the first row, or an invalid value.
    QVariant value(const QString& query);

private:
    QString m_connectionName;
    QSqlDatabase m_database;
};

}  // namespace lajota::store::testing
