<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>clé commune</source>
        <translation>common key</translation>
    </message>
    <message>
        <source>clé anglaise</source>
        <translation>English only</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>vide</source>
        <translation type="unfinished">provisoire</translation>
    </message>
    <message>
        <source>blanc</source>
        <translation></translation>
    </message>
</context>
</TS>
