#include "platform/office/XlsxTemplate.h"

#include "platform/office/OoxmlParts.h"

#include <cstring>

namespace {

constexpr const char* kWorkbookMain =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr const char* kTemplateMain =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr const char* kSheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

const std::initializer_list<const char*> kWorksheetOrder = {"sheetPr",
                                                            "dimension",
                                                            "sheetViews",
                                                            "sheetFormatPr",
                                                            "cols",
                                                            "sheetData",
                                                            "sheetCalcPr",
                                                            "sheetProtection",
                                                            "protectedRanges",
                                                            "scenarios",
                                                            "autoFilter",
                                                            "sortState",
                                                            "dataConsolidate",
                                                            "customSheetViews",
                                                            "mergeCells",
                                                            "phoneticPr",
                                                            "conditionalFormatting",
                                                            "dataValidations",
                                                            "hyperlinks",
                                                            "printOptions",
                                                            "pageMargins",
                                                            "pageSetup",
                                                            "headerFooter",
                                                            "rowBreaks",
                                                            "colBreaks",
                                                            "customProperties",
                                                            "cellWatches",
                                                            "ignoredErrors",
                                                            "smartTags",
                                                            "drawing",
                                                            "legacyDrawing",
                                                            "legacyDrawingHF",
                                                            "picture",
                                                            "oleObjects",
                                                            "controls",
                                                            "webPublishItems",
                                                            "tableParts",
                                                            "extLst"};
const std::initializer_list<const char*> kWorkbookOrder = {"fileVersion",    "fileSharing",
                                                           "workbookPr",     "workbookProtection",
                                                           "bookViews",      "sheets",
                                                           "functionGroups", "externalReferences",
                                                           "definedNames",   "calcPr",
                                                           "oleSize",        "customWorkbookViews",
                                                           "pivotCaches",    "smartTagPr",
                                                           "smartTagTypes",  "webPublishing",
                                                           "fileRecoveryPr", "webPublishObjects",
                                                           "extLst"};

// Column number of a cell reference ("AB12" -> 28).
int ColumnOf(const char* reference)
{
    int column = 0;
    for (const char* p = reference; *p >= 'A' && *p <= 'Z'; ++p)
        column = column * 26 + (*p - 'A' + 1);
    return column;
}

pugi::xml_node RowNode(pugi::xml_node sheetData, int row)
{
    for (pugi::xml_node node : sheetData.children("row")) {
        const int r = node.attribute("r").as_int();
        if (r == row)
            return node;
        if (r > row) {
            pugi::xml_node created = sheetData.insert_child_before("row", node);
            ooxml::SetAttribute(created, "r", row);
            return created;
        }
    }
    pugi::xml_node created = sheetData.append_child("row");
    ooxml::SetAttribute(created, "r", row);
    return created;
}

pugi::xml_node CellNode(pugi::xml_node rowNode, int column, int row)
{
    const std::string name = SheetModel::CellName(column, row).toStdString();
    for (pugi::xml_node node : rowNode.children("c")) {
        const int c = ColumnOf(node.attribute("r").value());
        if (c == column)
            return node;
        if (c > column) {
            pugi::xml_node created = rowNode.insert_child_before("c", node);
            ooxml::SetAttribute(created, "r", name.c_str());
            return created;
        }
    }
    pugi::xml_node created = rowNode.append_child("c");
    ooxml::SetAttribute(created, "r", name.c_str());
    return created;
}

void WriteCell(pugi::xml_node cell, const SheetModel::Cell& value, int centredStyle)
{
    while (pugi::xml_node child = cell.first_child())
        cell.remove_child(child);
    cell.remove_attribute("t");
    if (value.centred)
        ooxml::SetAttribute(cell, "s", centredStyle);
    switch (value.kind) {
    case SheetModel::CellKind::Formula:
        cell.append_child("f").text().set(
            ooxml::XmlText(value.text.mid(1).trimmed(), true).c_str());
        break;
    case SheetModel::CellKind::Number:
        cell.append_child("v").text().set(ooxml::XmlText(value.text, true).c_str());
        break;
    case SheetModel::CellKind::Text:
        if (value.text.isEmpty())
            break;
        ooxml::SetAttribute(cell, "t", "inlineStr");
        pugi::xml_node t = cell.append_child("is").append_child("t");
        ooxml::SetAttribute(t, "xml:space", "preserve");
        t.text().set(ooxml::XmlText(value.text, true).c_str());
        break;
    }
}

// Adds a cell format centred both ways, on the template's default format; its index.
int AddCentredStyle(pugi::xml_document& styles)
{
    pugi::xml_node cellXfs = styles.document_element().child("cellXfs");
    pugi::xml_node base = cellXfs.child("xf");
    pugi::xml_node xf = cellXfs.append_child("xf");
    for (const char* attribute : {"numFmtId", "fontId", "fillId", "borderId", "xfId"})
        ooxml::SetAttribute(xf, attribute, base.attribute(attribute).as_llong(0));
    ooxml::SetAttribute(xf, "applyAlignment", 1);
    pugi::xml_node alignment = xf.append_child("alignment");
    ooxml::SetAttribute(alignment, "horizontal", "center");
    ooxml::SetAttribute(alignment, "vertical", "center");
    int count = 0;
    for ([[maybe_unused]] pugi::xml_node node : cellXfs.children("xf"))
        ++count;
    ooxml::SetAttribute(cellXfs, "count", count);
    return count - 1;
}

// The first sheet's rows 1 to `rows` printed at the top of every page, in place of any the
// template gave it.
void SetPrintTitles(pugi::xml_document& workbook, int rows)
{
    pugi::xml_node names =
        ooxml::ChildInOrder(workbook.document_element(), "definedNames", kWorkbookOrder);
    for (pugi::xml_node name = names.first_child(); name;) {
        const pugi::xml_node next = name.next_sibling();
        if (std::strcmp(name.attribute("name").value(), "_xlnm.Print_Titles") == 0 &&
            name.attribute("localSheetId").as_int(-1) == 0)
            names.remove_child(name);
        name = next;
    }
    // The sheet's name as a reference quotes it, a quote inside doubled. It is the template
    // user's text: a "%1" in it stays as typed.
    QString sheet = QString::fromUtf8(
        workbook.document_element().child("sheets").child("sheet").attribute("name").value());
    sheet.replace(u'\'', QStringLiteral("''"));
    const QString reference = u'\'' + sheet + QStringLiteral("'!$1:$") + QString::number(rows);
    pugi::xml_node name = names.append_child("definedName");
    ooxml::SetAttribute(name, "name", "_xlnm.Print_Titles");
    ooxml::SetAttribute(name, "localSheetId", "0");
    name.text().set(reference.toUtf8().constData());
}

} // namespace

std::optional<XlsxTemplate> XlsxTemplate::load(const QString& path, QString* error)
{
    XlsxTemplate result;
    pugi::xml_document workbook, rels, sheet, styles;
    const QString noWorkbook = QStringLiteral("no workbook part");
    if (!ooxml::LoadMainPart(path, {kWorkbookMain, kTemplateMain}, noWorkbook, result.m_package,
                             result.m_workbookPart, workbook, error))
        return std::nullopt;
    if (!ooxml::ParsePart(result.m_package, ooxml::RelationshipsPartOf(result.m_workbookPart),
                          rels)) {
        *error = noWorkbook;
        return std::nullopt;
    }
    const char* firstSheetId =
        workbook.document_element().child("sheets").child("sheet").attribute("r:id").value();
    for (pugi::xml_node node : rels.document_element().children("Relationship"))
        if (std::strcmp(node.attribute("Id").value(), firstSheetId) == 0) {
            pugi::xml_document wrapper; // the one relationship, to resolve its target
            wrapper.append_child("Relationships").append_copy(node);
            result.m_sheetPart = ooxml::RelatedPart(wrapper, result.m_workbookPart, "/worksheet");
        }
    result.m_stylesPart = ooxml::RelatedPart(rels, result.m_workbookPart, "/styles");
    if (result.m_sheetPart.isEmpty() ||
        !ooxml::ParsePart(result.m_package, result.m_sheetPart, sheet) ||
        std::strcmp(sheet.document_element().attribute("xmlns").value(), kSheetNs) != 0 ||
        !sheet.document_element().child("sheetData")) {
        *error = QStringLiteral("no first worksheet");
        return std::nullopt;
    }
    if (result.m_stylesPart.isEmpty() ||
        !ooxml::ParsePart(result.m_package, result.m_stylesPart, styles) ||
        !styles.document_element().child("cellXfs").child("xf")) {
        *error = QStringLiteral("no cell styles");
        return std::nullopt;
    }
    return result;
}

bool XlsxTemplate::write(const SheetModel& model, const QString& path, QString* error) const
{
    OfficePackage package = m_package;
    pugi::xml_document types, workbook, rels, sheet, styles;
    ooxml::ParsePart(package, ooxml::kContentTypesPart, types);
    ooxml::ParsePart(package, m_workbookPart, workbook);
    ooxml::ParsePart(package, ooxml::RelationshipsPartOf(m_workbookPart), rels);
    ooxml::ParsePart(package, m_sheetPart, sheet);
    ooxml::ParsePart(package, m_stylesPart, styles);

    const int centred = AddCentredStyle(styles);
    pugi::xml_node worksheet = sheet.document_element();
    pugi::xml_node sheetData = worksheet.child("sheetData");
    int lastRow = 1, lastColumn = 1;
    for (pugi::xml_node row : sheetData.children("row")) {
        lastRow = std::max(lastRow, row.attribute("r").as_int());
        for (pugi::xml_node cell : row.children("c"))
            lastColumn = std::max(lastColumn, ColumnOf(cell.attribute("r").value()));
    }
    for (const auto& [where, cell] : model.cells()) {
        const auto [row, column] = where;
        WriteCell(CellNode(RowNode(sheetData, row), column, row), cell, centred);
        lastRow = std::max(lastRow, row);
        lastColumn = std::max(lastColumn, column);
    }
    ooxml::SetAttribute(ooxml::ChildInOrder(worksheet, "dimension", kWorksheetOrder), "ref",
                        ("A1:" + SheetModel::CellName(lastColumn, lastRow)).toUtf8().constData());

    if (!model.merges().empty()) {
        pugi::xml_node merges = ooxml::ChildInOrder(worksheet, "mergeCells", kWorksheetOrder);
        for (const SheetModel::Range& m : model.merges())
            ooxml::SetAttribute(merges.append_child("mergeCell"), "ref",
                                (SheetModel::CellName(m.firstColumn, m.row) + u':' +
                                 SheetModel::CellName(m.lastColumn, m.row))
                                    .toUtf8()
                                    .constData());
        int count = 0;
        for ([[maybe_unused]] pugi::xml_node node : merges.children("mergeCell"))
            ++count;
        ooxml::SetAttribute(merges, "count", count);
    }

    if (const SheetModel::Range selected = model.selection(); selected.row > 0) {
        pugi::xml_node views = ooxml::ChildInOrder(worksheet, "sheetViews", kWorksheetOrder);
        pugi::xml_node view = views.child("sheetView");
        if (!view) {
            view = views.append_child("sheetView");
            ooxml::SetAttribute(view, "workbookViewId", "0");
        }
        while (pugi::xml_node old = view.child("selection"))
            view.remove_child(old);
        const QString active = SheetModel::CellName(selected.firstColumn, selected.row);
        const QString range =
            selected.lastColumn > selected.firstColumn
                ? active + u':' + SheetModel::CellName(selected.lastColumn, selected.row)
                : active;
        pugi::xml_node selection = view.append_child("selection");
        ooxml::SetAttribute(selection, "activeCell", active.toUtf8().constData());
        ooxml::SetAttribute(selection, "sqref", range.toUtf8().constData());
    }

    if (model.repeatedRows > 0)
        SetPrintTitles(workbook, model.repeatedRows);

    // Formulas are written without cached values: the reader calculates them on opening.
    ooxml::SetAttribute(ooxml::ChildInOrder(workbook.document_element(), "calcPr", kWorkbookOrder),
                        "fullCalcOnLoad", 1);
    const QString calcChain = ooxml::RelatedPart(rels, m_workbookPart, "/calcChain");
    if (!calcChain.isEmpty()) {
        package.removePart(calcChain);
        ooxml::RemoveOverride(types, calcChain);
        for (pugi::xml_node node : rels.document_element().children("Relationship"))
            if (QByteArray(node.attribute("Type").value()).endsWith("/calcChain")) {
                rels.document_element().remove_child(node);
                break;
            }
    }
    ooxml::SetOverrideContentType(types, m_workbookPart, kWorkbookMain);

    ooxml::StorePart(package, ooxml::kContentTypesPart, types);
    ooxml::StorePart(package, m_workbookPart, workbook);
    ooxml::StorePart(package, ooxml::RelationshipsPartOf(m_workbookPart), rels);
    ooxml::StorePart(package, m_sheetPart, sheet);
    ooxml::StorePart(package, m_stylesPart, styles);
    return package.save(path, error);
}
