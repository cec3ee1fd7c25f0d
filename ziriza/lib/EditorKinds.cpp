#include "ziriza/lib/EditorKinds.h"

QString FieldCaption(const CaptionList& captions, const QString& field)
{
    for (const auto& [name, caption] : captions)
        if (name == field)
            return caption;
    return field;
}

const CaptionList& IndexCaptions()
{
    static const CaptionList captions = {
        {"_TableName", "对应表名称"},
        {"_ProductName", "产品名称"},
        {"_Contents", "产品系列名称"},
        {"_Refrigerant", "制冷剂"},
        {"_INOROUT", "室内机或室外机[IN/OUT]"},
        {"_STYLE", "类型[UNIT/VRF/MULTI]"},
        {"_BMP", "图片名称"},
        {"BookName", "产品样本名(备注用)"},
        {"PipeCalRule", "管道计算规则"},
        {"_AdditionalCharge", "冷媒追加量计算规则"},
        {"ISHIDE", "是否隐藏[YES/NO]"},
    };
    return captions;
}

QString EditorTitle(const QString& caption, const QString& table)
{
    return caption + QStringLiteral("(表") + table + QStringLiteral("，也可用Access软件编辑)");
}

namespace {

// The total length has no caption of its own in the tables the editor came with; the one its
// caption list holds unpaired is meant for it.
const CaptionList kPermittedCaptions = {
    {"Pipe_Total_Length", "配管总长(实际长)"},
    {"Farthest_pipe_legth_actual", "最远配管实际长度"},
    {"Farthest_pipe_legth_Equivalent", "最远配管等效长度"},
    {"Equivalent_length_from_first_branch", "第一分歧管到最远配管相当长度"},
    {"Drop_Up", "室内机与外机高差，室外机高于室内机"},
    {"Drop_Down", "室内机与外机高差，室外机低于室内机"},
    {"Drop_IN_In", "室内机-室内机高度落差"},
    {"_Refrigerant", "制冷剂"},
    {"_ProductName", "产品名称"},
    {"_Contents", "产品系列名称"},
    {"PipeCalRule", "管道计算规则"},
};

const CaptionList kChargeCaptions = {
    {"Pipetype", "管径/分歧型号"},
    {"Val", "追加量值(kg)"},
    {"STYLE", "类型[BRANCH/LIQUID]"},
    {"_AdditionalCharge", "冷媒追加量计算规则"},
};

// The columns are named without their unit; the captions carry it.
const CaptionList kLoadIndexCaptions = {
    {"Function of room", "房间功能"},
    {"Estimated Cooling load index by area", "估算冷指标(W/m^2)"},
    {"Estimated Heating load index by area", "估算热指标(W/m^2)"},
    {"Nation", "城市"},
};

const CaptionList kLanguageCaptions = {
    {"LANGUAGE", "语言"},
    {"ISSELECT", "是否显示[YES/NO]"},
};

const CaptionList kPipeCaptions = {
    {"Capacity_MIN", "室外机容量最小值"},
    {"Capacity_MAX", "室外机容量最大值"},
    {"Gas", "气管管径"},
    {"Liquid", "液管管径"},
    {"BranchPart", "分歧管型号"},
    {"PipeCalRule", "管道计算规则"},
    {"LiquidPipeLength_Min", "液管长（最小值）"},
    {"LiquidPipeLength_Max", "液管长（最大值）"},
    {"STYLE", "OUT/MP2"},
};

const QSize kWide(546, 321);
const QSize kTall(557, 359);

} // namespace

const TableEditorKind& EditorKind(TableEditor editor)
{
    // clang-format off
    static const TableEditorKind kinds[] = {
        {"CTranslateDlg",        "_TRANSLATE",          "语言设置",         1001, false, 1, 300, false, kWide, true,  {}},
        {"CPermittedDlg",        "_PERMITTED",          "计算配管高度限制", 2002, true,  0, 200, true,  kTall, true,  kPermittedCaptions},
        {"CAdditionalChargeDlg", "_AdditionalCharge",   "冷媒追加量",       2002, true,  0, 200, true,  kTall, true,  kChargeCaptions},
        {"CLoadIndexDlg",        "_LoadIndex",          "负荷指标",         2002, true,  0, 200, true,  kTall, true,  kLoadIndexCaptions},
        {"CLanguageSelectDlg",   "_TRANSLATE_LANGUAGE", "选择显示的语言",   2002, true,  0, 200, false, QSize(298, 169), false, kLanguageCaptions},
        {"CPipeDimensionDlg",    "_PipeDimension",      "配管计算规则",     1001, true,  0, 200, true,  kWide, true,  kPipeCaptions},
    };
    // clang-format on
    return kinds[int(editor)];
}
