#include "tests/store/raw_database.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace lajota::store::testing {

RawDatabase::RawDatabase(const QString& fileName)
    : m_connectionName(QStringLiteral("raw-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName)) {
    m_database.setDatabaseName(fileName);
    EXPECT_TRUE(m_database.open()) << fileName.toStdString();
}

RawDatabase::~RawDatabase() {
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool RawDatabase::exec(const QString& statement) {
    QSqlQuery query(m_database);
    const bool done = query.exec(statement);
    EXPECT_TRUE(done) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    return done;
}

QList<QVariantList> RawDatabase::rows(const QString& text) {
    QList<QVariantList> rows;
    QSqlQuery query(m_database);
    if (!query.exec(text)) return rows;
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column) {
            row.append(query.value(column));
        }
        rows.append(row);
    }
    return rows;
}

QVariant RawDatabase::value(const QString& text) {
    const QList<QVariantList> found = rows(text);
    return found.isEmpty() || found.front().isEmpty() ? QVariant() : found.front().front();
}

}  // namespace lajota::store::testing
