"""SQL text for SQLite 3.15: quoted identifiers, literal values, one statement a line."""


def ident(name):
    return '"' + name.replace('"', '""') + '"'


def literal(value):
    if value is None:
        return "NULL"
    if isinstance(value, bool):
        raise TypeError("flags are texts in the catalogue, not booleans")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        # repr keeps every digit and never uses a locale's decimal comma
        return repr(round(value, 6))
    return "'" + str(value).replace("'", "''") + "'"


class Script:
    """Collects CREATE TABLE and INSERT statements in the order they are added."""

    def __init__(self):
        self.lines = []

    def table(self, name, columns, rows=()):
        """columns: list of (name, declared type); the key column comes first."""
        cols = ", ".join(f"{ident(c)} {t}" for c, t in columns)
        self.lines.append(f"CREATE TABLE {ident(name)} ({cols});")
        self.insert(name, [c for c, _ in columns if not _is_key(c, columns)], rows)

    def insert(self, name, column_names, rows):
        rows = list(rows)
        if not rows:
            return
        head = f"INSERT INTO {ident(name)} ({', '.join(ident(c) for c in column_names)}) VALUES"
        for row in rows:
            if len(row) != len(column_names):
                raise ValueError(f"{name}: {len(row)} values for {len(column_names)} columns")
            self.lines.append(f"{head} ({', '.join(literal(v) for v in row)});")

    def text(self):
        # no BEGIN/COMMIT: the database builder runs every file in one transaction
        return "\n".join(self.lines) + "\n"


KEY = ("ID", "INTEGER PRIMARY KEY")


def _is_key(column, columns):
    return column == columns[0][0] and columns[0][1] == KEY[1]
