#pragma once
// The functions of the embedded engine in one table: the names and argument counts a statement
// may call and the kind of value each gives (the statement check reads them), and the engine's
// implementation registered on each handle (prepareConnection registers them). Internal to the
// engine and its statement check.
#include <QString>

#include <span>

struct sqlite3_context;
struct sqlite3_value;

namespace OracleSqlite {

// The kind of value an expression gives, as the statement check infers it.
enum class ValueType { Unknown, Number, Text, Date };

// How a function's answer depends on its call, which the engine's planner may rely on.
enum class FunctionRuns {
    Pure,         // the same arguments give the same answer
    EachCall,     // the answer may change from call to call (sysdate)
    ReadsTables,  // reads the calling connection's tables (the company's lookups)
};

struct FunctionDef {
    const char* name;
    int minArgs;
    int maxArgs;             // -1: any number
    ValueType result;        // Unknown: the kind of its arguments, or not known
    // The engine's implementation, registered for each argument count from minArgs to maxArgs
    // (once for any number when maxArgs is -1); nullptr: SQLite's own (count, max, row_number,
    // ...) or registered apart (sum and avg as window functions).
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    // Never called by this name from a statement: written by the statement check ("_ora_...",
    // the two arguments of trim), by the width triggers of CHAR and VARCHAR2 columns, or by
    // SQLite itself for x like y escape z.
    bool internal = false;
    FunctionRuns runs = FunctionRuns::Pure;
};

// Every row of the table.
std::span<const FunctionDef> functionTable();

// The function a statement may call by this name (lower case), or nullptr.
const FunctionDef* statementFunction(const QString& name);

} // namespace OracleSqlite
