<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="draft">
        <source>Reviewed text</source>
        <translation type="unfinished">Entwurf</translation>
    </message>
    <message id="greeting">
        <source>Hallo</source>
        <translation>Hallo</translation>
    </message>
    <message id="price">
        <source>%.2f pro Stück</source>
        <translation>%.2f pro Stück</translation>
    </message>
    <message id="count">
        <source>%lld Klicks bei %@ s</source>
        <translation>%lld Klicks bei %@ s</translation>
    </message>
</context>
</TS>
