#include "store/migration.h"

#include <QSqlQuery>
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

}  // namespace lajota::store
