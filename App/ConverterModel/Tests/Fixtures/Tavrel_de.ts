<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="error.storage">
        <source>Der Speicher ist nicht verfügbar.</source>
        <translation>Der Speicher ist nicht verfügbar.</translation>
    </message>
    <message id="conversion.cancelled">
        <source>Umwandlung abgebrochen.</source>
        <translation>Umwandlung abgebrochen.</translation>
    </message>
</context>
</TS>
