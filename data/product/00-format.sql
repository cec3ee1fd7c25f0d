-- The format version of the product database; the catalogue's tables follow in later files.
PRAGMA user_version = 1;
