// The walk in every offered language: chosen on the start screen, a finished project opened,
// every page and the main dialogs of each shown with no text cut, and the documents written
// from the language's own templates.
#include "core/base/Translate.h"
#include "core/base/WizardSteps.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/services/OutUnit.h"
#include "core/testing/EventWait.h"
#include "core/ui/LookPicDlg.h"
#include "core/ui/WindowFrame.h"
#include "core/ui/WizardPages.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"
#include "diagrams/framework/Container.h"
#include "diagrams/pipedraw/NodeViews.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/properties/ui/ModulePipesDlg.h"
#include "diagrams/ui/pipedraw/DeleteEntityDlg.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "load/LoadItems.h"
#include "load/Room.h"
#include "load/ui/EstimateCommands.h"
#include "load/ui/LoadDialog.h"
#include "load/ui/LoadEstimateDlg.h"
#include "platform/grid/GridCtrl.h"
#include "platform/office/OfficePackage.h"
#include "platform/widgets/ProgressWnd.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Floor.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/EconomicsDlg.h"
#include "reports/ui/LookResultDlg.h"
#include "selection/ui/IUSelection.h"
#include "selection/ui/IUSelectionDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/StepBar.h"
#include "vantro/walk/PipingSteps.h"
#include "vantro/walk/TextFit.h"
#include "vantro/walk/WalkFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

namespace {

// Each language's heading of the Word report and of the quotation, as its templates write them.
struct DocumentTitles
{
    const char* language;
    const char* code;
    const char* report;
    const char* quotation;
};

constexpr DocumentTitles kTitles[] = {
    {"English", "en", "Calculate And Selection Result", "Quotation"},
    {"Chinese", "zh", "计算与选型结果", "报价单"},
    {"German", "de", "Berechnungs- und Auswahlergebnis", "Angebot"},
    {"Russian", "ru", "Результаты расчёта и подбора", "Коммерческое предложение"},
    {"French", "fr", "Résultat du calcul et de la sélection", "Devis"},
    {"Spanish", "es", "Resultado del cálculo y la selección", "Presupuesto"},
    {"Italian", "it", "Risultato del calcolo e della selezione", "Preventivo"},
    {"Portuguese", "pt", "Resultado do cálculo e da seleção", "Orçamento"},
    {"Polish", "pl", "Wynik obliczeń i doboru", "Oferta"},
    {"Turkish", "tr", "Hesap ve seçim sonucu", "Teklif"},
    {"Korean", "ko", "계산 및 선정 결과", "견적서"},
};

// Languages whose pages go into the pictures of docs/.
bool Pictured(const QString& code)
{
    return code == QLatin1String("de") || code == QLatin1String("ru");
}

// Whether any part of the package holds the text.
bool PackageHolds(const QString& path, const QString& text)
{
    OfficePackage package;
    QString error;
    if (!package.load(path, &error)) {
        ADD_FAILURE() << qPrintable(path) << ": " << qPrintable(error);
        return false;
    }
    const QByteArray wanted = text.toHtmlEscaped().toUtf8();
    for (const QString& name : package.partNames())
        if (package.part(name).contains(wanted))
            return true;
    return false;
}

class LanguagesWalk : public WalkTest
{
protected:
    // The project every language opens: finished, so that every step can be shown.
    QString finishedProject()
    {
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        BuildSampleProject(dlg->Project());
        // The rooms' loads typed in as their units' rows carry them, so that the units' step
        // finds them.
        std::map<CRoom*, std::pair<double, double>> loads;
        for (const auto& row : dlg->Project().m_RowList) {
            loads[row->m_pRoom].first += row->m_szCoolLoad.toDouble() * 1000.0;
            loads[row->m_pRoom].second += row->m_szHeatLoad.toDouble() * 1000.0;
        }
        for (const auto& row : dlg->Project().m_RowList)
            row->m_Unit.m_nStyle = 2; // VRF, as the series' product group
        for (const auto& [room, load] : loads) {
            room->m_szLoad = QString::number(load.first);
            room->m_szHeatLoad = QString::number(load.second);
        }
        // The room the pages show is estimated by its area, so that its right click offers the
        // load indices, at the loads its unit's row carries; its items, which the room editor
        // lists beside their loads, count where it is calculated in detail.
        CRoom* reception = dlg->Project().Floors().front()->Rooms().front().get();
        EXPECT_EQ(reception->m_szRoomNo, QStringLiteral("G01"));
        reception->m_bLoadCalculate = 1;
        reception->m_szEstimateArea = QStringLiteral("20");
        reception->m_szIndex = QString::number(loads[reception].first / 20.0);
        reception->m_szHeatIndex = QString::number(loads[reception].second / 20.0);
        for (const auto& [kind, inputs] :
             {std::pair{ItemWall, QStringList{"18", "0.8", "SOUTH"}},
              std::pair{ItemWindow, QStringList{"6", "2.8", "SOUTH", "0.6"}}}) {
            CParameterBase* item = reception->AddItem(CreateLoadItem(kind));
            QStringList texts = inputs;
            for (const ItemInput& input : item->Inputs())
                *input.text = texts.isEmpty() ? QString() : texts.takeFirst();
        }
        for (int flag = 0; flag < kStepFlagCount; ++flag)
            dlg->Wizard().EnableStep(flag);
        const QString path = folder.file(QStringLiteral("finished.csp"));
        recorder.files.push_back({path});
        walker->onNextMenu(QStringLiteral("Save As"));
        walker->click(button(CVantroDlg::kMainButton));
        EXPECT_EQ(dlg->Project().m_szFilePath, path);
        EXPECT_EQ(takeMessages(), QStringList());
        return path;
    }

    // The language of this run, its list's dialog measured on the way.
    void chooseTheLanguage()
    {
        chooseLanguage(m_Language, [this](QWidget* chooser) {
            measure(chooser, QStringLiteral("language dialog"));
        });
    }

    // The program started again in the language.
    void startIn(const DocumentTitles& titles)
    {
        m_Language = QString::fromUtf8(titles.language);
        m_Code = QString::fromLatin1(titles.code);
        restart();
        chooseTheLanguage();
    }

    // The window's largest size on its screen.
    QSize room() const
    {
        return dlg->screen()->availableGeometry().size().shrunkBy(FrameMargins(*dlg));
    }

    // The texts cut in the window, kept with the place where they were seen. A page larger
    // than its place, which only a screen smaller than the window it needs may leave, scrolls
    // there: it is measured as it lays itself out.
    void measure(QWidget* window, const QString& where)
    {
        auto* frame = Find<QScrollArea>(dlg.get(), QStringLiteral("PageFrame"));
        const int sideways = frame->horizontalScrollBar()->maximum();
        const int down = frame->verticalScrollBar()->maximum();
        if (window == dlg.get() && (sideways > 0 || down > 0)) {
            // The frame scrolls only the way the screen holds the window back.
            const QString place = m_Language + QStringLiteral(", ") + where;
            EXPECT_TRUE(sideways == 0 || dlg->minimumWidth() >= room().width())
                << qPrintable(place);
            EXPECT_TRUE(down == 0 || dlg->minimumHeight() >= room().height()) << qPrintable(place);
            window = frame->widget();
        }
        for (const CutText& cut : CutTexts(window))
            m_Cut << m_Language + QStringLiteral(", ") + where + QStringLiteral(": ") +
                         cut.Describe();
        if (Pictured(m_Code))
            walker->shot(
                QStringLiteral("lang-%1-%2").arg(m_Code, QString(where).replace(' ', '-')));
    }

    void showStep(QWidget* stepButton, int step, const QString& where)
    {
        walker->click(stepButton);
        ASSERT_EQ(dlg->Step(), step)
            << qPrintable(where) << ": " << qPrintable(takeMessages().join('\n'));
        measure(dlg.get(), where);
    }

    QWidget* barButton(StepBar bar, int subStep) const { return dlg->Bar(bar)->Button(subStep); }

    // A room chosen in the floor and room page's tree.
    void clickRoom(const QString& number)
    {
        QTreeWidget* tree = qobject_cast<CLoadDialog*>(page(WizardPageId::Load))->Tree();
        const QList<QTreeWidgetItem*> rooms =
            tree->findItems(number, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(rooms.size(), 1) << qPrintable(number);
        walker->click(tree->viewport(), tree->visualItemRect(rooms.front()).center());
    }

    // A node's property dialog, opened from its menu's Edit and cancelled.
    void propertyDialog(CEquipmentMap* node, const QString& name)
    {
        walker->onNextMenu(Translate(QStringLiteral("Edit")));
        walker->rightClick(Canvas(piping()), CentreOf(piping(), node));
        if (QWidget* dialog = ShownWindow(name)) {
            measure(dialog, name);
            // The outdoor unit's dialog has no Cancel shown: Escape leaves any of them unchanged.
            walker->key(Qt::Key_Escape);
            EXPECT_FALSE(dialog->isVisible()) << qPrintable(name);
        }
    }

    // No pipe's label on the drawing lies on a node's picture, which hid its end.
    void labelsClearOfPictures()
    {
        CPipingDrawing& drawing = piping()->Editor()->Drawing();
        const double zoom = drawing.Zoom();
        const CContainer& container = *piping()->Editor()->Container();
        for (CEntity* entity : drawing.PipeLines()) {
            const auto label = static_cast<CPipeLineEntity*>(entity)->GetLabelBoxes(zoom);
            if (!label)
                continue;
            for (int i = 0; i < container.GetSize(); ++i)
                if (auto* view = dynamic_cast<CNodeView*>(container.GetAt(i)))
                    for (const auto& [text, ink] : {std::pair{label->sizesText, label->sizesInk},
                                                    std::pair{label->lengthText, label->lengthInk}})
                        if (ink.intersects(view->Covered(zoom).picture))
                            m_Cut << m_Language + QStringLiteral(", piping: the label \"") + text +
                                         QStringLiteral("\" on a node's picture");
        }
    }

    // The pipe's dialog, from a double click on the pipe to the node.
    void pipeDialog(CEquipmentMap* node)
    {
        walker->doubleClick(Canvas(piping()), PipeOf(piping(), node));
        if (QWidget* dialog = ShownWindow(QStringLiteral("CPipeDlg"))) {
            measure(dialog, QStringLiteral("pipe"));
            walker->key(Qt::Key_Escape);
            EXPECT_FALSE(dialog->isVisible());
        }
    }

    // The economics analysis, which the main window offers no way to: its own window.
    void economics()
    {
        CEconomicsDlg window(dlg->Project(), dlg.get());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        measure(&window, QStringLiteral("economics"));
        // The month list in the language, January first.
        const QString january = Find<QComboBox>(&window, QStringLiteral("months"))->itemText(0);
        EXPECT_EQ(january, Translate(QStringLiteral("January")));
        EXPECT_EQ(january == QLatin1String("January"), m_Code == QLatin1String("en"));
        window.hide();
    }

    // A dialog opened by a click on `opener` (a right click with `right`), measured and left
    // with Escape; `item` is the menu's item the click offers, if any.
    void dialogFrom(QWidget* opener, const char* item, const QString& where, bool right = false,
                    QPoint at = {})
    {
        if (item)
            walker->onNextMenu(Translate(QString::fromLatin1(item)));
        walker->onNextModal([this, where](QWidget* dialog) {
            measure(dialog, where);
            walker->key(Qt::Key_Escape);
        });
        if (right)
            walker->rightClick(opener, at);
        else
            walker->click(opener, at);
        walker->waitAnswered();
        takeMessages();
    }

    // The dialogs of the main menu, of the help button and of the window's own background.
    void mainDialogs()
    {
        QWidget* menu = button(CVantroDlg::kMainButton);
        const struct
        {
            const char* item;
            const char* where;
        } items[] = {{"Unit selection", "unit set"},
                     {"Save Auto", "save set"},
                     {"Modify database", "password"},
                     {"Database", "database"}};
        for (const auto& i : items)
            dialogFrom(menu, i.item, QString::fromLatin1(i.where));
        dialogFrom(button(CVantroDlg::kHelpButton), nullptr, QStringLiteral("help"));
        dialogFrom(dlg.get(), "About", QStringLiteral("about"), true,
                   QPoint(100, dlg->height() - 150));
    }

    // A document from its button on the results page, written from the language's template.
    void document(const char* buttonName, const QString& heading)
    {
        recorder.opened.clear();
        walker->click(Find(page(WizardPageId::Result), QString::fromLatin1(buttonName)));
        ASSERT_EQ(recorder.opened.size(), 1)
            << buttonName << ": " << qPrintable(takeMessages().join('\n'));
        EXPECT_TRUE(PackageHolds(recorder.opened.front(), heading))
            << qPrintable(recorder.opened.front()) << " has no \"" << qPrintable(heading) << "\"";
    }

    void walkIn(const DocumentTitles& titles, const QString& project)
    {
        m_Language = QString::fromUtf8(titles.language);
        m_Code = QString::fromLatin1(titles.code);
        restart();
        // The least window the language's pages need, which grows as they need more.
        dlg->showNormal();
        dlg->resize(dlg->minimumSize());
        chooseTheLanguage();
        ASSERT_EQ(g_pLanguage->m_szLanguage, m_Language);
        measure(dlg.get(), QStringLiteral("start"));

        // A copy of its own: the walk changes the project, which saves itself.
        const QString copy = folder.file(QStringLiteral("finished-%1.csp").arg(m_Code));
        ASSERT_TRUE(QFile::copy(project, copy));
        recorder.files.push_back({copy});
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
        ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));

        showStep(button(CVantroDlg::kProjectButton), kStepProject, QStringLiteral("project"));
        showStep(button(CVantroDlg::kLoadButton), kStepLoad, QStringLiteral("floors and rooms"));
        // A room's estimate, and the load indices offered on its right click.
        clickRoom(QStringLiteral("G01"));
        measure(dlg.get(), QStringLiteral("room estimate"));
        auto* estimate = dynamic_cast<CLoadEstimateDlg*>(
            qobject_cast<CLoadDialog*>(page(WizardPageId::Load))->EstimatePage());
        QRect cell;
        ASSERT_TRUE(estimate &&
                    estimate->Grid()->GetMergedCellRect(1, CEstimateCommands::ColArea, cell));
        walker->rightClick(estimate->Grid()->viewport(), cell.center());
        QWidget* indices = QApplication::activePopupWidget();
        EXPECT_TRUE(indices) << "no load indices on the right click";
        if (indices)
            measure(indices, QStringLiteral("load indices"));
        walker->key(Qt::Key_Escape);

        // Several rooms deleted at once, from a room's menu.
        QTreeWidget* tree = qobject_cast<CLoadDialog*>(page(WizardPageId::Load))->Tree();
        const QList<QTreeWidgetItem*> rooms =
            tree->findItems(QStringLiteral("G01"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(rooms.size(), 1);
        dialogFrom(tree->viewport(), "Delete Multi Room", QStringLiteral("delete rooms"), true,
                   tree->visualItemRect(rooms.front()).center());

        showStep(button(CVantroDlg::kSelectionButton), kStepIUSelection,
                 QStringLiteral("indoor units"));
        auto* indoor = qobject_cast<CIUSelectionDlg*>(page(WizardPageId::IUSelection));
        ASSERT_TRUE(indoor && indoor->Grid()->GetMergedCellRect(1, kIUModel, cell));
        walker->click(indoor->Grid()->viewport(), cell.center());
        if (QWidget* list = QApplication::activePopupWidget())
            measure(list, QStringLiteral("model list"));
        walker->key(Qt::Key_Escape);
        walker->onNextMenu(Translate(QStringLiteral("Copy to...")));
        walker->onNextModal([this](QWidget* dialog) {
            measure(dialog, QStringLiteral("copy unit"));
            walker->key(Qt::Key_Escape);
        });
        walker->rightClick(indoor->Grid()->viewport(), cell.center());
        walker->waitAnswered();
        showStep(barButton(StepBar::Selection, 1), kStepIUGroup, QStringLiteral("grouping"));
        showStep(barButton(StepBar::Selection, 2), kStepOUSelection,
                 QStringLiteral("outdoor units"));
        showStep(button(CVantroDlg::kPipingButton), kStepPiping, QStringLiteral("piping"));
        labelsClearOfPictures();
        const auto& nodes = piping()->System()->m_EquipmentAr;
        propertyDialog(nodes.front().get(), QStringLiteral("COutdoorUnitDlg"));
        for (const auto& node : nodes)
            if (dynamic_cast<CInUnitMap*>(node.get())) {
                propertyDialog(node.get(), QStringLiteral("CIndoorUnitDlg"));
                break;
            }
        for (const auto& node : nodes)
            if (dynamic_cast<CMP2Map*>(node.get())) {
                propertyDialog(node.get(), QStringLiteral("CBranchNodeDlg"));
                pipeDialog(node.get());
                break;
            }
        economics();
        takeMessages();
        next();
        ASSERT_EQ(dlg->Step(), kStepController) << qPrintable(takeMessages().join('\n'));
        measure(dlg.get(), QStringLiteral("controllers"));
        next();
        ASSERT_EQ(dlg->Step(), kStepWiring) << qPrintable(takeMessages().join('\n'));
        measure(dlg.get(), QStringLiteral("wiring"));
        next();
        ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
        measure(dlg.get(), QStringLiteral("results"));
        document("word", QString::fromUtf8(titles.report));
        document("excel", QString::fromUtf8(titles.quotation));
        takeMessages();

        // The rooms calculated in detail: a room's load editor.
        showStep(button(CVantroDlg::kProjectButton), kStepProject, QStringLiteral("project"));
        walker->click(Find(page(WizardPageId::Project), QStringLiteral("Detailed")));
        ASSERT_EQ(dlg->Project().m_nLoadCalculation, 0) << qPrintable(takeMessages().join('\n'));
        showStep(button(CVantroDlg::kLoadButton), kStepLoad, QStringLiteral("floors and rooms"));
        clickRoom(QStringLiteral("G01"));
        measure(dlg.get(), QStringLiteral("room editor"));
        EXPECT_EQ(takeMessages(), QStringList());
        dialogFrom(Find(page(WizardPageId::Load), QStringLiteral("DIAGRAM")), nullptr,
                   QStringLiteral("load diagram"));
        mainDialogs();
    }

    QString m_Language;
    QString m_Code;
    QStringList m_Cut;
};

// Run on the walks' screen, where the window of longer languages is held by the screen, and
// by vantro_walk_languages on a screen that holds every language's least window.
TEST_F(LanguagesWalk, EveryLanguageShowsEveryPageWholeAndWritesItsOwnDocuments)
{
    const QString project = finishedProject();
    QStringList walked;
    for (const DocumentTitles& titles : kTitles) {
        SCOPED_TRACE(titles.language);
        walkIn(titles, project);
        walked << QString::fromUtf8(titles.language);
    }
    // Every language offered is walked.
    QStringList offered = LoadOfferedLanguages();
    offered.sort();
    walked.sort();
    EXPECT_EQ(walked, offered);
    EXPECT_EQ(m_Cut, QStringList()) << m_Cut.size() << " texts cut:\n"
                                    << qPrintable(m_Cut.join('\n'));
}

// The system manager's own dialogs, which a project drawn directly offers: the new system's
// name (asked too when the piping page first opens), a new name for a system, and the question
// before a system is deleted, each in the language, cancelled.
TEST_F(LanguagesWalk, TheSystemManagersDialogsShowWholeInEveryLanguage)
{
    for (const DocumentTitles& titles : kTitles) {
        SCOPED_TRACE(titles.language);
        startIn(titles);
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        // The choice stays from the last project: clicked again it would be taken back.
        auto* drawDirectly =
            Find<QAbstractButton>(page(WizardPageId::Project), QStringLiteral("DrawDirectly"));
        if (!drawDirectly->isChecked())
            walker->click(drawDirectly);
        walker->onNextModal([this](QWidget* dialog) {
            measure(dialog, QStringLiteral("first system"));
            walker->type(Find(dialog, QStringLiteral("Name")), QStringLiteral("HP 1"));
            walker->click(Find(dialog, QStringLiteral("OK")));
        });
        next();
        ASSERT_EQ(dlg->Step(), kStepPiping) << qPrintable(takeMessages().join('\n'));
        auto* list =
            Find<QTableWidget>(dlg->SystemManager()->Widget(), QStringLiteral("SystemList"));
        ASSERT_TRUE(list && list->item(0, 0));
        const QPoint row = list->visualItemRect(list->item(0, 0)).center();
        const QPoint belowRows(20, list->viewport()->height() - 10);
        recorder.answers.push_back(MessageAnswer::Cancel);
        walker->onNextMenu(Translate(QStringLiteral("Del System")));
        walker->rightClick(list->viewport(), row);
        walker->waitAnswered();
        // The menu's item is clicked after the menu is answered.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !recorder.messages.isEmpty(); }, kEventWaitMs));
        const QStringList asked = takeMessages();
        EXPECT_EQ(asked, QStringList{Translate(QStringLiteral("Delete, Confirm?"))});
        const struct
        {
            const char* command;
            QPoint at;
            const char* where;
        } dialogs[] = {{"New System", belowRows, "new system"}, {"ReName", row, "rename system"}};
        for (const auto& d : dialogs) {
            walker->onNextMenu(Translate(QString::fromLatin1(d.command)));
            walker->onNextModal([this, &d](QWidget* dialog) {
                measure(dialog, QString::fromLatin1(d.where));
                walker->click(Find(dialog, QStringLiteral("CANCEL")));
            });
            walker->rightClick(list->viewport(), d.at);
            walker->waitAnswered();
        }
        EXPECT_EQ(dlg->Project().UnitSystems().size(), 1u);
        EXPECT_EQ(dlg->Project().UnitSystems().front()->m_szSystemName, QStringLiteral("HP 1"));
    }
    EXPECT_EQ(m_Cut, QStringList()) << m_Cut.size() << " texts cut:\n"
                                    << qPrintable(m_Cut.join('\n'));
}

// The dialogs off the walk's way (a unit of several modules, a node deleted from the drawing, the
// economics' results, a picture's preview, the calculation's progress), each shown by itself in
// every language, as wide as its title needs.
TEST_F(LanguagesWalk, TheDialogsOffTheWalksWayShowTheirTitlesWhole)
{
    COutUnit unit;
    const QString picture = folder.file(QStringLiteral("main.bmp"));
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [&] { return std::make_unique<CModulePipesDlg>(unit, dlg.get()); },
        [&] { return std::make_unique<CDeleteEntityDlg>(dlg.get()); },
        [&] { return std::make_unique<CLookResultDlg>(QString(), nullptr, dlg.get()); },
        [&] { return std::make_unique<CLookPicDlg>(picture, dlg.get()); },
        [&] {
            auto progress = std::make_unique<CProgressWnd>(Translate(QStringLiteral("Calculating")),
                                                           1, dlg.get());
            progress->StepIt(); // its title's longest, at 100%
            return progress;
        },
    };
    for (const DocumentTitles& titles : kTitles) {
        SCOPED_TRACE(titles.language);
        startIn(titles);
        for (const auto& make : dialogs) {
            const std::unique_ptr<QWidget> dialog = make();
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            measure(dialog.get(), QString::fromLatin1(dialog->metaObject()->className()));
        }
    }
    EXPECT_EQ(m_Cut, QStringList()) << m_Cut.size() << " texts cut:\n"
                                    << qPrintable(m_Cut.join('\n'));
}

// The window's title names the project in the language from the start: a language chosen on
// the start screen renames the project not yet begun, and the program started again in it
// names it so before NEW is pressed.
TEST_F(LanguagesWalk, TheTitleIsInTheLanguageBeforeAProjectIsBegun)
{
    const QString english = dlg->windowTitle();
    EXPECT_EQ(english, QStringLiteral("Tevoxa 1.0 - [New project]"));
    for (const DocumentTitles& titles : {kTitles[3], kTitles[2], kTitles[1]}) {
        m_Language = QString::fromUtf8(titles.language);
        SCOPED_TRACE(titles.language);
        chooseTheLanguage();
        const QString chosen = dlg->windowTitle();
        EXPECT_NE(chosen, english);
        restart();
        EXPECT_EQ(dlg->windowTitle(), chosen) << "at start-up";
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        EXPECT_EQ(dlg->windowTitle(), chosen) << "the new project's name";
        restart();
    }
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Tevoxa 1.0 - [新工程]"));
}

// The outdoor unit's panel where its picture covered the ends of its longest lines: English on
// a 1024 x 768 screen, Russian on a 1366 x 768 one, the window filling the screen. Every line
// stands whole beside the picture.
TEST_F(LanguagesWalk, TheOutdoorUnitsLinesStandWholeBesideItsPicture)
{
    const QString project = finishedProject();
    const struct
    {
        const char* language;
        const char* code;
        QSize screen;
    } cases[] = {{"English", "en", {1024, 768}}, {"Russian", "ru", {1366, 768}}};
    for (const auto& k : cases) {
        m_Language = QString::fromLatin1(k.language);
        SCOPED_TRACE(k.language);
        restart();
        chooseTheLanguage();
        recorder.files.push_back({project});
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
        ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
        dlg->showNormal();
        // The client of a window that fills the screen below its title bar.
        dlg->resize(std::max(dlg->minimumWidth(), k.screen.width()),
                    std::max(dlg->minimumHeight(), k.screen.height() - 30));
        showStep(button(CVantroDlg::kSelectionButton), kStepIUSelection,
                 QStringLiteral("indoor units"));
        showStep(barButton(StepBar::Selection, 2), kStepOUSelection,
                 QStringLiteral("outdoor units"));
        auto* panel =
            Find<QScrollArea>(page(WizardPageId::OUSelection), QStringLiteral("panel1000"));
        const auto lines = panel->widget()->findChildren<QLabel*>();
        const QString most = Translate(QStringLiteral("Max.quantity of IU connected"));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QLabel* line) {
            return line->text().startsWith(most) && line->isVisible();
        })) << qPrintable(most);
        walker->shot(QStringLiteral("ou-panel-%1-%2")
                         .arg(QString::fromLatin1(k.code))
                         .arg(k.screen.width()));
    }
    EXPECT_EQ(m_Cut, QStringList()) << m_Cut.size() << " texts cut:\n"
                                    << qPrintable(m_Cut.join('\n'));
}

// The start screen's picture keeps its proportions on a screen of another shape than its own:
// as wide as the screen, down to its bottom edge, its sky continued above where it is lower.
TEST_F(LanguagesWalk, TheStartScreensPictureKeepsItsProportions)
{
    auto* start = qobject_cast<COpenDialog*>(dlg->OpenPage());
    ASSERT_TRUE(start);
    const QImage picture(folder.file(QStringLiteral("main.bmp")));
    ASSERT_FALSE(picture.isNull());
    const double proportion = double(picture.width()) / picture.height();
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        dlg->resize(std::max(dlg->minimumWidth(), screen.width()),
                    std::max(dlg->minimumHeight(), screen.height() - 30));
        QCoreApplication::processEvents();
        const QRect painted = start->BackgroundRect();
        EXPECT_NEAR(double(painted.width()) / painted.height(), proportion, 0.01);
        EXPECT_EQ(painted.left(), 0);
        EXPECT_EQ(painted.width(), start->width());
        EXPECT_GE(painted.bottom(), start->rect().bottom());
        // The screen as painted: its top in the sky's colour, be it the picture's or above it.
        const QColor top = start->grab().toImage().pixelColor(start->width() / 2, 2);
        const QColor sky = picture.pixelColor(picture.width() / 2, 2);
        EXPECT_LE(std::abs(top.red() - sky.red()) + std::abs(top.green() - sky.green()) +
                      std::abs(top.blue() - sky.blue()),
                  8)
            << qPrintable(top.name()) << " " << qPrintable(sky.name());
    }
}

// On a screen narrower than the window that long-word languages need, the window is as small
// as the program lets it be, and every step button shows its caption whole, in a smaller font,
// or elided with the whole caption as its tooltip.
TEST_F(LanguagesWalk, StepButtonsShowTheirCaptionsInTheLeastWindow)
{
    for (const DocumentTitles& titles : kTitles) {
        m_Language = QString::fromUtf8(titles.language);
        SCOPED_TRACE(titles.language);
        restart();
        chooseTheLanguage();
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        dlg->resize(dlg->minimumSize());
        QCoreApplication::processEvents();
        QStringList steps;
        for (int i = CVantroDlg::kProjectButton; i <= CVantroDlg::kResultButton; ++i) {
            QPushButton* step = button(i);
            steps << QStringLiteral("QPushButton ") + step->objectName();
            const QString caption = Translate(step->objectName());
            if (step->text() != caption) {
                EXPECT_TRUE(step->text().endsWith(QChar(0x2026))) << qPrintable(step->text());
                EXPECT_EQ(step->toolTip(), caption);
            }
        }
        for (const CutText& cut : CutTexts(dlg.get()))
            if (steps.contains(cut.widget))
                m_Cut << m_Language + QStringLiteral(": ") + cut.Describe();
    }
    EXPECT_EQ(m_Cut, QStringList()) << qPrintable(m_Cut.join('\n'));
}

// A window maximised on the controller page in German, whose grid needs more than the screen,
// and restored: it stands within the screen again, NEXT in reach. Named apart so that the walks'
// X server run, where the window manager maximises and restores, takes it.
class RestoreWalk : public LanguagesWalk
{};

TEST_F(RestoreWalk, AWindowRestoredFromMaximisedStaysOnTheScreen)
{
    const QString project = finishedProject();
    m_Language = QStringLiteral("German");
    restart();
    chooseTheLanguage();
    recorder.files.push_back({project});
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
    ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
    showStep(button(CVantroDlg::kPipingButton), kStepPiping, QStringLiteral("piping"));
    takeMessages();
    next();
    ASSERT_EQ(dlg->Step(), kStepController) << qPrintable(takeMessages().join('\n'));
    {
        SCOPED_TRACE("before maximising");
        ExpectOnTheScreen(*dlg);
    }
    // The window that fills the screen at start is maximised already; the window manager has
    // framed it on the whole work area before it is restored, as a person sees it.
    dlg->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return dlg->isMaximized() && dlg->geometry().marginsAdded(FrameMargins(*dlg)) ==
                                             dlg->screen()->availableGeometry();
        },
        kEventWaitMs));
    dlg->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg->isMaximized(); }, kEventWaitMs));
    // The window manager puts the restored window back in place after it is resized: the
    // window stays within the work area while the window manager settles it.
    const QRect work = dlg->screen()->availableGeometry();
    EXPECT_FALSE(QTest::qWaitFor([&] { return !work.contains(dlg->frameGeometry()); }, 1000));
    EXPECT_LE(dlg->minimumWidth(), room().width());
    ExpectOnTheScreen(*dlg);
}

} // namespace
