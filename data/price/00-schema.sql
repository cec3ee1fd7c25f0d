-- The price list: one row per priced model, read by position: key, series, product, model,
-- unit price, ratio. REAL makes a price read "100" and a ratio "0.9". The price editor writes
-- the last two as typed text: the checks refuse a text that is no number and negative values.
-- Rows go in series, then product order, so the editor's merged blocks are whole.
CREATE TABLE "price" (
    "ID" INTEGER PRIMARY KEY,
    "Series" TEXT NOT NULL DEFAULT '',
    "Product" TEXT NOT NULL DEFAULT '',
    "Model" TEXT NOT NULL DEFAULT '',
    "UnitPrice" REAL NOT NULL DEFAULT 0
        CHECK (typeof("UnitPrice") IN ('integer', 'real') AND "UnitPrice" >= 0),
    "Ratio" REAL NOT NULL DEFAULT 1
        CHECK (typeof("Ratio") IN ('integer', 'real') AND "Ratio" >= 0)
);
