#include "store/migration.h"

#include <QSet>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "store/sql_transaction.h"

namespace lajota::store {

std::optional<int> storedSchemaVersion(const QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                   "name = 'schema_version'")) ||
        !query.next()) {
        return std::nullopt;
    }
    if (query.value(0).toInt() == 0) return 0;
    if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM schema_version")) ||
        !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toInt();
}

std::optional<int> upgradeSchema(QSqlDatabase& database, const std::vector<Migration>& migrations) {
    const std::optional<int> stored = storedSchemaVersion(database);
    if (!stored) return std::nullopt;
    const int target = migrations.empty() ? 0 : migrations.back().version;
    if (*stored >= target) return *stored;

    SqlTransaction transaction(database);
    if (!transaction.isOpen()) return std::nullopt;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) {
        return std::nullopt;
    }
    for (const Migration& migration : migrations) {
        if (migration.version <= *stored) continue;
        for (const QString& statement : migration.statements) {
            if (!query.exec(statement)) return std::nullopt;
        }
    }
    if (!query.exec(QStringLiteral("DELETE FROM schema_version"))) return std::nullopt;
    query.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    query.addBindValue(target);
    if (!query.exec()) return std::nullopt;
    if (!transaction.commit()) return std::nullopt;
    return target;
}

namespace {

struct SchemaEntry {
    QString name;
    QString statement;
};

// The tables and indexes the migrations make, in the order they make them,
// each with the statement that makes it: read back from a new database in
// memory that the migrations are run on.
std::optional<std::vector<SchemaEntry>> schemaOf(const std::vector<Migration>& migrations) {
    const QString connection =
        QStringLiteral("lajota-schema-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<std::vector<SchemaEntry>> entries;
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        if (memory.open() && upgradeSchema(memory, migrations)) {
            QSqlQuery query(memory);
            if (query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master"
                                          " WHERE sql IS NOT NULL ORDER BY rowid"))) {
                entries.emplace();
                while (query.next()) {
                    entries->push_back({query.value(0).toString(), query.value(1).toString()});
                }
            }
        }
        memory.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return entries;
}

}  // namespace

bool remakeMissingSchema(QSqlDatabase& database, const std::vector<Migration>& migrations) {
    const std::optional<int> stored = storedSchemaVersion(database);
    const int target = migrations.empty() ? 0 : migrations.back().version;
    if (!stored) return false;
    // A later version's schema is its own business, and a new file has none.
    if (*stored > target || *stored == 0) return true;
    std::vector<Migration> reached;
    for (const Migration& migration : migrations) {
        if (migration.version <= *stored) reached.push_back(migration);
    }
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master"))) return false;
    QSet<QString> present;
    while (query.next()) present.insert(query.value(0).toString());
    const std::optional<std::vector<SchemaEntry>> schema = schemaOf(reached);
    if (!schema) return false;
    std::vector<const SchemaEntry*> missing;
    for (const SchemaEntry& entry : *schema) {
        if (!present.contains(entry.name)) missing.push_back(&entry);
    }
    if (missing.empty()) return true;
    SqlTransaction transaction(database);
    if (!transaction.isOpen()) return false;
    for (const SchemaEntry* entry : missing) {
        if (!query.exec(entry->statement)) return false;
    }
    return transaction.commit();
}

}  // namespace lajota::store
