#include "editor/bank/QuestionAppend.h"

#include "common/bank/BankFiles.h"
#include "common/bank/BankLock.h"
#include "common/bank/Cp1250.h"
#include "common/bank/FieldRules.h"
#include "common/bank/LineList.h"
#include "common/bankops/QuestionFields.h"
#include "editor/bank/CategoryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>

namespace QuestionAppend {

namespace {

QString joinPath(const QString &rootDir, const QString &relative)
{
    if (rootDir.isEmpty() || rootDir == QStringLiteral("."))
        return relative;
    return rootDir.endsWith(u'/') ? rootDir + relative : rootDir + u'/' + relative;
}

Result fileError(const QString &text)
{
    Result result;
    result.status = Status::FileError;
    result.error = QDir::toNativeSeparators(text);
    return result;
}

QString appendFileError(const QString &path)
{
    // The bank file must stay writable; opening it to append changes nothing and creates nothing.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return {};
    return path + QStringLiteral(": ") + file.errorString();
}

} // namespace

const QString &NewQuestion::field(Field f) const
{
    switch (f) {
    case Answer1:
    case Answer2:
    case Answer3:
    case Answer4:
        return answers[f - Answer1];
    case Phone:
        return phoneAnswer;
    case Question:
    case FieldCount:
        break;
    }
    return questionText;
}

QString oneLine(const QString &text)
{
    return QuestionFields::oneLine(text);
}

Result append(const QString &rootDir, const NewQuestion &question, int lockTimeoutMs)
{
    // The bank's rules, as for every other way into it; blanks alone count as empty here too.
    std::array<QString, FieldCount> texts;
    for (int f = 0; f < FieldCount; ++f) {
        texts[f] = oneLine(question.field(Field(f)));
        if (FieldRules::isBlank(texts[f]))
            return {Status::EmptyField, Field(f), FieldCount, {}, {}};
    }
    for (int f = 0; f < FieldCount; ++f) {
        const QString reason = FieldRules::textProblem(texts[f]);
        if (reason.isEmpty())
            continue;
        const QString bad = FieldRules::unstorableCharacters(texts[f]);
        if (FieldRules::controlAt(texts[f]) < 0 && !bad.isEmpty())
            return {Status::UnstorableField, Field(f), FieldCount, bad, {}};
        return {Status::RefusedField, Field(f), FieldCount, {}, reason};
    }
    const int right = qBound(0, question.correct, 3);
    std::array<QByteArray, CategoryTable::ListCount> stored;
    stored[CategoryTable::Question] = Cp1250::encode(texts[Question]);
    for (int a = 0; a < 4; ++a)
        stored[CategoryTable::Answer1 + a] = Cp1250::encode(texts[Answer1 + a]);
    stored[CategoryTable::Correct] = stored[CategoryTable::Answer1 + right];
    stored[CategoryTable::Phone] = Cp1250::encode(texts[Phone]);
    FieldRules::Lines views;
    std::copy(stored.cbegin(), stored.cend(), views.begin());
    if (const int same = FieldRules::rightAnswerMatches(views) & ~(1 << right))
        return {Status::SameAnswers, Field(Answer1 + right), Field(Answer1 + std::countr_zero(unsigned(same))), {}, {}};

    // Lines in the order of the files: question, answers 1 to 4, telephone player, correct answer.
    QList<QByteArray> lines;
    for (const CategoryTable::List list : {CategoryTable::Question, CategoryTable::Answer1, CategoryTable::Answer2,
                                           CategoryTable::Answer3, CategoryTable::Answer4, CategoryTable::Phone,
                                           CategoryTable::Correct})
        lines.append(stored[list] + "\r\n");

    const QString stem = CategoryFiles::stemOf(question.category);
    QStringList paths;
    for (const QString &name : CategoryFiles::fileNames(stem))
        paths.append(joinPath(rootDir, name));

    const QString settingDir = joinPath(rootDir, QStringLiteral("setting"));
    QString error;
    QByteArray content;
    if (!QFileInfo(settingDir).isDir()) {
        BankFiles::readWhole(paths.constFirst(), &content, &error);
        return fileError(error);
    }

    BankLock lock(settingDir);
    if (!lock.lock(lockTimeoutMs)) {
        const QString lockPath = BankLock::lockFileName(settingDir);
        if (QFileInfo::exists(lockPath))
            return {Status::BankBusy, FieldCount, {}, {}};
        QFile probe(lockPath);
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            probe.close();
            probe.remove();
        }
        return fileError(lockPath + QStringLiteral(": ") + probe.errorString());
    }
    // A write-back or append cut short by a crash is finished or undone before reading.
    const BankFiles::Recovery recovery = BankFiles::recoverPending(settingDir);
    for (const QString &path : paths) {
        if (recovery.touches(path))
            return fileError(recovery.error);
    }

    QList<BankFiles::FileContent> files;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!BankFiles::readWhole(paths[i], &content, &error))
            return fileError(error);
        error = appendFileError(paths[i]);
        if (!error.isEmpty())
            return fileError(error);
        // A last line without its CR LF (a file written by hand) must not swallow the new line.
        if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r'))
            content += "\r\n";
        files.append({paths[i], content + lines[i]});
    }

    Result added;
    added.questionCount = LineList::fromFileContent(files.constFirst().content).size();
    error = BankFiles::replaceGroup(settingDir, QStringLiteral("editor"), files);
    if (error.isEmpty())
        return added;
    // A failure after the group was committed still ends with every file new once recovered;
    // reporting it as a failure then would make the author add the question a second time.
    BankFiles::recoverPending(settingDir);
    bool allNew = true;
    for (const BankFiles::FileContent &file : files) {
        QByteArray now;
        allNew = allNew && BankFiles::readWhole(file.path, &now) && now == file.content;
    }
    return allNew ? added : fileError(error);
}

} // namespace QuestionAppend
