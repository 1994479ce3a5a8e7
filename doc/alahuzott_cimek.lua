-- A pandoc filter for plain text: each heading is set apart by lines of its level's mark, as
-- plain-text documents mark them, so that Notepad shows a heading as one and a section's
-- heading apart from its first subsection's: the first level between lines of =, the second
-- over a line of =, the others over a line of -.
function Header(cim)
  local szoveg = pandoc.utils.stringify(cim.content)
  local jel = cim.level <= 2 and '=' or '-'
  local vonal = pandoc.Str(string.rep(jel, utf8.len(szoveg)))
  local tartalom = cim.content
  if cim.level == 1 then
    table.insert(tartalom, 1, pandoc.LineBreak())
    table.insert(tartalom, 1, vonal)
  end
  table.insert(tartalom, pandoc.LineBreak())
  table.insert(tartalom, vonal)
  return pandoc.Para(tartalom)
end
